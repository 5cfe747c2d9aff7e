#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/signal.h"

namespace vorlis {

class InputField;
class OldAssemblerAndDisassemblerBuidAirplane;
class OldSaveLoadBuildSystem;
class Text;

/// The earlier editor's panel for saving, loading and deleting builds. An action that fails says why in the console.
class OldUiDesignerSaveLoadBuildSystem : public Behaviour {
public:
    OldSaveLoadBuildSystem* saveLoadBuildSystem = nullptr;
    const OldAssemblerAndDisassemblerBuidAirplane* assembler = nullptr;
    InputField* inputFieldNameFile = nullptr;
    Text* textEnterSelectedFileNameForDelete = nullptr;
    Object* transSpawnContent = nullptr;
    ObjectTemplate templateItemSaveLoadBuild;  ///< with an `OlditemSaveBuild`

    Signal<> selectionChanged;

    const std::string& CurrentSelectBuildName() const { return currentSelectBuildName; }
    void SelectBuild(const std::string& name);

    /// A name that is already listed gets a number.
    bool SaveBuild();
    /// Stops a load that is still running, unless this one cannot start.
    bool LoadBuild(bool deleteCurrentBuild);
    void EnterSelectedFileNameForDelete() const;
    bool DeleteSelectBuild();
    void UpdateUi();

private:
    void OnFirstFrame() override;

    std::optional<std::string> Rename(const std::string& name) const;
    void List(const std::vector<std::string>& names);
    void Createitem(const std::string& name);

    std::set<std::string> allNameBuild;      ///< as last listed
    std::map<std::string, Object*> itemUis;  ///< the rows, by name
    std::string currentSelectBuildName;
    RoutineHandle load;
};

/// One row of that panel's list.
class OlditemSaveBuild : public Component {
public:
    OldUiDesignerSaveLoadBuildSystem* panel = nullptr;
    Text* label = nullptr;

    void SetName(const std::string& name);
    void Select() { panel->SelectBuild(nameFile); }

private:
    std::string nameFile;
};

}  // namespace vorlis
