/*
 * Runs the list of saved builds, and passes the typed or selected name on to the storage and the
 * assembler. A row hands its name to the panel when it is selected, and loading and deleting then
 * act on that name. Saving and deleting both end by reading the folder again, whether they worked
 * or not, so the rows follow the disk. The first list comes from the names the storage has kept
 * since its creation.
 */
#include "legacy/saving/old_ui_designer_save_load_build_system.h"

#include <fmt/core.h>

#include "core/console/console_log.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "legacy/old_report.h"
#include "legacy/saving/old_assembler_and_disassembler_buid_airplane.h"
#include "legacy/saving/old_save_load_build_system.h"

namespace vorlis {
namespace {

// Suffixes run from 1000 to 1000 + 8998 = 9998, so they all have four digits.
constexpr int firstSuffix = 1000;
constexpr int suffixCount = 8999;

}  // namespace

void OldUiDesignerSaveLoadBuildSystem::OnFirstFrame() {
    List(saveLoadBuildSystem->AllNameFiles());
}

void OldUiDesignerSaveLoadBuildSystem::SelectBuild(const std::string& name) {
    currentSelectBuildName = name;
    // The name is set before the signal, so a listener that asks for the current selection gets
    // the new one.
    selectionChanged.Emit();
}

bool OldUiDesignerSaveLoadBuildSystem::SaveBuild() {
    const std::string typed = inputFieldNameFile->GetText();
    const std::optional<std::string> name = allNameBuild.contains(typed) ? Rename(typed) : typed;
    // If no free name was found, the build is not even gathered. An empty typed name does get
    // through to `SaveData`, which refuses it.
    const bool saved = name && saveLoadBuildSystem->SaveData(*name, assembler->GetCurrentBuildAirplane());
    inputFieldNameFile->SetText("");
    UpdateUi();
    return saved;
}

std::optional<std::string> OldUiDesignerSaveLoadBuildSystem::Rename(const std::string& name) const {
    // The search starts at a random suffix and wraps round, so it tries each one once before it
    // gives up. From a start of 8998 the first try is 9998, and the next is 1000 + 8999 % 8999 =
    // 1000.
    const int start = GetRandom().Range(0, suffixCount);
    for (int tried = 0; tried < suffixCount; ++tried) {
        const std::string newName = fmt::format("{}_{}", name, firstSuffix + (start + tried) % suffixCount);
        if (saveLoadBuildSystem->Exists(newName)) continue;
        LogInfo(
            fmt::format("UiDesignerSaveLoadBuildSystem: Duplicate file '{}' found, new name set: '{}'", name, newName));
        ConsoleLog::WriteLog(fmt::format(
            "UiDesignerSaveLoadBuildSystem: Duplicate file '[yellow:{}]' found, new name set: '[yellow:{}]'", name,
            newName));
        return newName;
    }
    ConsoleLog::WriteLogError(fmt::format("Every numbered name for '{}' is taken", name),
                              "UiDesignerSaveLoadBuildSystem");
    return std::nullopt;
}

bool OldUiDesignerSaveLoadBuildSystem::LoadBuild(bool deleteCurrentBuild) {
    if (currentSelectBuildName.empty()) {
        ReportOldError("UiDesignerSaveLoadBuildSystem: Build Not Select");
        return false;
    }
    std::optional<BuildAirplane> build = saveLoadBuildSystem->LoadData(currentSelectBuildName);
    if (!build) return false;
    // Two routines filling the same windows would mix their parts, so the earlier one ends here.
    // Parts it has already made stay until the new load clears them, which happens only with
    // `deleteCurrentBuild`.
    load.Stop();
    // The build moves into the routine, which outlasts this call. True therefore means that the
    // load has started, not that it is complete.
    load = StartRoutine(assembler->SpawnBuildInEditor(std::move(*build), deleteCurrentBuild));
    return true;
}

void OldUiDesignerSaveLoadBuildSystem::EnterSelectedFileNameForDelete() const {
    textEnterSelectedFileNameForDelete->SetText(
        fmt::format("Do you really want to delete the save '{}'", currentSelectBuildName));
}

bool OldUiDesignerSaveLoadBuildSystem::DeleteSelectBuild() {
    const bool deleted = saveLoadBuildSystem->DeleteFile(currentSelectBuildName);
    // A failed deletion refreshes the list too, which removes the row of a file that had already
    // gone.
    UpdateUi();
    return deleted;
}

void OldUiDesignerSaveLoadBuildSystem::UpdateUi() {
    List(saveLoadBuildSystem->GetJsonFileNames());
}

// Changes only the rows that differ: with rows A and B and the names B and C, A is destroyed, B is
// left alone and C is made.
void OldUiDesignerSaveLoadBuildSystem::List(const std::vector<std::string>& names) {
    allNameBuild = {names.begin(), names.end()};
    for (const auto& [name, row] : itemUis) {
        if (!allNameBuild.contains(name)) row->Destroy();
    }
    // The pointers to destroyed rows are dropped at once. Going by `IsDoomed` also catches a row
    // destroyed elsewhere, which is then made again below if its name is still listed.
    std::erase_if(itemUis, [](const auto& item) { return item.second->IsDoomed(); });
    for (const std::string& name : names) {
        if (!itemUis.contains(name)) Createitem(name);
    }
}

void OldUiDesignerSaveLoadBuildSystem::Createitem(const std::string& name) {
    Object& row = transSpawnContent->AddChild(name, templateItemSaveLoadBuild);
    auto& item = row.Require<OlditemSaveBuild>();
    // `Select` calls through this pointer, so it must be set before the row can be used.
    item.panel = this;
    item.SetName(name);
    itemUis.emplace(name, &row);
}

void OlditemSaveBuild::SetName(const std::string& name) {
    nameFile = name;
    label->SetText(name);
}

}  // namespace vorlis
