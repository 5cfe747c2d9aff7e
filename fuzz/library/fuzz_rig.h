#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/world_rig.h"

namespace vorlis {

/// What sets the two designers and their saves apart.
struct SaveKind {
    const char* folder;
    const char* designer;  ///< the scene's name

    /// Where the player's saves of this kind are.
    std::filesystem::path Area() const;
};

inline constexpr SaveKind buildSaves{"Aircrafts", "Designer"};
inline constexpr SaveKind mapSaves{"Maps", "MapDesigner"};

/// The whole game, to be ill-treated for hours on end. A fault that is found is thrown.
class FuzzRig : public WorldRig {
public:
    /// A vehicle that is there from the start. It and the level map count as shipped, so they cannot be deleted.
    static constexpr const char* cart = "Cart";

    explicit FuzzRig(DriverOptions options);

    /// Writes a save as a player would by hand, with one picture in it.
    static void PutSave(const SaveKind& kind, std::string_view name, std::string_view json);
    /// What a save of the player's holds in its data file.
    static std::string ReadSave(const SaveKind& kind, std::string_view name);

    /// Loads a save in the running designer through its dialog, and says whether that worked.
    bool LoadInDesigner(const std::string& name);
    /// Saves what the running designer holds, deletes the save again and returns its data.
    std::string RecordInDesigner(const SaveKind& kind);

    /// Throws unless that save, loaded in the running designer and saved again, is the same record.
    void CheckRoundTrip(const SaveKind& kind, const std::string& name);
    /// Throws if an exception has been logged. Returns the other errors since the last call.
    std::vector<std::string> CheckLog();

    /// Empties the console, whose history would otherwise grow with every input.
    void ClearConsole() const;

private:
    std::vector<std::string> errors;
};

}  // namespace vorlis
