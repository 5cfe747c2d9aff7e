/*
 * Holds an imported texture that takes the place of the default one, and keeps the name label, the
 * preview and the failure note matching it. A picked file goes to LoadImageFromFile and on to
 * SetIcone, which refreshes the view and hides the note. A load that throws never reaches
 * SetIcone, so the earlier picture stays and only the note appears.
 */
#include "designers/paint/select_icone_controller.h"

#include <utility>

#include <fmt/core.h>

#include "core/console/console_log.h"
#include "designers/paint/picture_files.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vorlis {

void SelectIconeController::SetIcone(std::shared_ptr<Texture> icone) {
    importTexture = std::move(icone);
    UpdateView();
}

void SelectIconeController::OpenFileExplorer() {
    PickDeviceFile(*this, pictureMimeFilter, [this](const std::optional<std::filesystem::path>& filePath) {
        if (filePath) LoadImageFromFile(*filePath);
    });
}

void SelectIconeController::LoadImageFromFile(const std::filesystem::path& filePath) {
    try {
        SetIcone(LoadPictureFile(filePath));
    } catch (const std::exception& failure) {
        ConsoleLog::WriteLogError(fmt::format("Image loading error: {}", failure.what()), "SelectIconeController");
        failureNote->SetActive(true);
    }
}

void SelectIconeController::UpdateView() const {
    textNameTexture->SetText(importTexture ? importTexture->name : "");
    // GetIcone falls back to DefTexture, so the preview has a picture even while the name is
    // empty.
    preview->sprite = std::make_shared<Sprite>(GetIcone());
    failureNote->SetActive(false);
}

}  // namespace vorlis
