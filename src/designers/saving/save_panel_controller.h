#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/storage/application_path.h"
#include "designers/saving/save_build_view.h"
#include "designers/saving/save_model.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/signal.h"

namespace vorlis {

class InputField;
class SelectIconeController;
class Text;
struct WindowControllers;

/// What saving a build and saving a map have in common: naming, listing, picking, deleting and the auto save.
class SavePanelController : public Component {
public:
    static constexpr std::string_view autoSaveName = "Auto Save";

    std::string folder;  ///< the kind of save
    SelectIconeController* selectIconeController = nullptr;
    ObjectTemplate templateUiItem;
    Object* spawnTrans = nullptr;         ///< holds the rows of the player's saves
    Object* shippedSpawnTrans = nullptr;  ///< holds those of the game's own, which load but cannot be deleted
    InputField* InputFieldNameNewBuild = nullptr;
    Text* textDestroyInfo = nullptr;

    /// With a line for the player on how a save or a load went, and whether it failed.
    Signal<const std::string&, bool> reported;
    /// The lists were made anew, or another save was picked.
    Signal<> listChanged;

    void Init();

    /// Under the name in the field.
    void SaveBuild();
    /// Never replaces a save: a name that is blank or taken gets the time added.
    void SaveBuild(std::string_view name);
    /// Replaces the auto save, unless there is nothing to save.
    void AutoSave();

    void UpdateView();
    void SelectBuild(const std::string& name);
    /// Empty while none is picked.
    const std::string& SelectedBuild() const { return selectBuild; }
    bool CanDeleteSelectBuild() const;

    void UpdateDeleteInfo() const;
    void DeleteSelectBuild();
    void DeleteBuild(std::string_view name);

    static std::string GetFormattedTime();

protected:
    using Records = std::span<const std::unique_ptr<DetailData>>;

    /// The record of the picked save; null, and reported, if there is none to be had.
    template <class Stored>
    std::unique_ptr<Stored> ReadSelectBuild() {
        if (!CheckBuildCanBeLoad()) return nullptr;
        std::unique_ptr<Stored> record = ReadSave<Stored>(*saveDataFileHandlerService, selectBuild);
        if (!record) Report("Saving_LoadFailed", selectBuild, true);
        return record;
    }

    /// Replaces a window's parts by the stored ones, under their stored ids.
    static void SubstituteObjs(const WindowControllers& window, Records records, int spawnOrder);

private:
    virtual bool HasParts() const = 0;
    /// Brings the windows to rest and records them.
    virtual SaveContents GatherContents() = 0;
    /// How the question before deleting names the picked save, or the lack of one.
    virtual std::string NameInDeleteInfo() const = 0;

    SaveContents Gather();
    bool CheckBuildCanBeLoad() const;
    std::vector<std::string> SaveNames(TypeFolder area) const;
    std::string FreeSaveName(std::string_view wanted) const;
    void Report(std::string_view key, std::string_view name, bool failed) const;

    Injected<TypePlatform> platform{*this};
    SaveDataFileHandlerService* saveDataFileHandlerService = nullptr;
    std::optional<SaveBuildView> saveBuildView;
    std::optional<SaveBuildView> shippedView;
    std::string selectBuild;
};

}  // namespace vorlis
