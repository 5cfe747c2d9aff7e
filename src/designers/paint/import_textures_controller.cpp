/*
 * Shows a row for each picture of the first selected part that can use imported ones, and swaps a
 * picture for a file picked on the device. UpdateStatus builds the rows once and then leaves them
 * until the toggle goes off, no suitable part is selected, or an import clears the active flag. A
 * row's button opens the file dialog, whose answer loads the file, gives it to the part and makes
 * a backup.
 */
#include "designers/paint/import_textures_controller.h"

#include <fmt/core.h>

#include "core/localization/localization_manager.h"
#include "designers/paint/picture_files.h"
#include "designers/window/back_up_controller.h"
#include "designers/window/select_detail_controller.h"
#include "engine/platform/log.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace vorlis {

void ImportTexturesView::SpawnItem(std::string_view lable, std::string_view textureName, std::function<void()> action) {
    Object& row = spawnPerent.AddChild(fmt::format("Slot {}", itemObjs.size()), rowTemplate);
    row.Child(0).Require<Text>().SetText(lable);
    row.Child(1).Child(0).Require<Text>().SetText(textureName.empty() ? "Standard" : textureName);
    row.Child(1).Child(1).Require<Button>().clicked.Connect(std::move(action));
    itemObjs.push_back(&row);
    SetMainPanelHight();
}

void ImportTexturesView::Clear() {
    for (Object* row : itemObjs) row->Destroy();
    // Emptied before the height is set, because SetMainPanelHight measures the first row in this
    // list and would otherwise read a destroyed one.
    itemObjs.clear();
    SetMainPanelHight();
}

// Takes the first row's height for all of them, so the rows must be equally high. Three rows of 40
// with a spacing of 10 give (40 + 10) * 3 = 150; no rows give 0.
void ImportTexturesView::SetMainPanelHight() const {
    const float rowTemplateHight = itemObjs.empty() ? 0 : RectOf(*itemObjs.front()).AskedSize().y;
    const float groupSpacing = spawnPerent.Require<LinearLayout>().spacing;
    rectTransformMainPanel.SetHeight((rowTemplateHight + groupSpacing) * static_cast<float>(itemObjs.size()));
}

void ImportTexturesController::UpdateStatus() {
    auto* part = toggle->IsOn() ? selectDetailController->FirstSelectedAs<IUseImportTexture>() : nullptr;
    if (active && part) return;
    ClearRows();
    active = part != nullptr;
    if (!part) return;

    const std::vector<std::string> titles = part->GetTextureItemTitles();
    // The part must supply at least as many titles as it has pictures, since at() throws for a
    // missing one.
    for (int id = 0; id < part->GetTextureCount(); ++id) {
        importTexturesView->SpawnItem(Localize(titles.at(id)), part->GetNameTexture(id),
                                      [this, owner = Ref(part), id] { SetTextureButton(owner, id); });
    }
}

void ImportTexturesController::SetTextureButton(Ref<IUseImportTexture> useImportTexture, int idTexture) {
    PickDeviceFile(*this, pictureMimeFilter,
                   [this, useImportTexture, idTexture](const std::optional<std::filesystem::path>& filePath) {
                       if (!filePath) return LogInfo("Пользователь не выбрал файл.");
                       // The part may be destroyed while the dialog is open, so the reference is
                       // tested when the answer comes.
                       if (useImportTexture) LoadTextureFromFileAndSet(*useImportTexture, idTexture, *filePath);
                   });
}

void ImportTexturesController::LoadTextureFromFileAndSet(IUseImportTexture& useImportTexture, int idTexture,
                                                         const std::filesystem::path& filePath) {
    try {
        useImportTexture.SetTexture(idTexture, WithDistinctName(GetScene(), LoadPictureFile(filePath)));
        // Makes the next UpdateStatus rebuild the rows with the new picture's name. A failed load
        // skips this on purpose of the flow: the rows stay, and so does the failure note, which
        // ClearRows would hide.
        active = false;
        backUpController->MakeBackup(true);
    } catch (const std::exception& failure) {
        LogError(fmt::format("Ошибка загрузки изображения: {}", failure.what()));
        failureNote->SetActive(true);
    }
}

void ImportTexturesController::ClearRows() {
    importTexturesView->Clear();
    failureNote->SetActive(false);
}

}  // namespace vorlis
