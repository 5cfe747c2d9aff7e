#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/object.h"

namespace vorlis {

class BackUpController;
class IUseImportTexture;
class RectTransform;
class SelectDetailController;
class Toggle;

/// A row for each picture of a part.
class ImportTexturesView {
public:
    /// A row's child 0 is the title; its child 1 holds the picture's name and then the button.
    ImportTexturesView(ObjectTemplate rowTemplate, RectTransform& rectTransformMainPanel, Object& spawnPerent)
        : rowTemplate(std::move(rowTemplate)),
          rectTransformMainPanel(rectTransformMainPanel),
          spawnPerent(spawnPerent) {}

    void SpawnItem(std::string_view lable, std::string_view textureName, std::function<void()> action);
    void Clear();
    void SetMainPanelHight() const;

private:
    ObjectTemplate rowTemplate;
    RectTransform& rectTransformMainPanel;
    Object& spawnPerent;
    std::vector<Object*> itemObjs;
};

/// Lists the pictures of the selected part, and replaces them with files from the device.
class ImportTexturesController : public Component {
public:
    SelectDetailController* selectDetailController = nullptr;
    BackUpController* backUpController = nullptr;
    const Toggle* toggle = nullptr;
    ObjectTemplate rowTemplate;
    RectTransform* rectTransformMainPanel = nullptr;  ///< as high as the rows
    Object* spawnPerent = nullptr;                    ///< a column
    Object* failureNote = nullptr;                    ///< shown after a file that is no picture

    void Init() { importTexturesView.emplace(rowTemplate, *rectTransformMainPanel, *spawnPerent); }
    void InitStart() const { importTexturesView->SetMainPanelHight(); }
    void UpdateStatus();

    void SetTextureButton(Ref<IUseImportTexture> useImportTexture, int idTexture);
    void LoadTextureFromFileAndSet(IUseImportTexture& useImportTexture, int idTexture,
                                   const std::filesystem::path& filePath);

private:
    void ClearRows();

    std::optional<ImportTexturesView> importTexturesView;
    bool active = false;  ///< the rows are up to date
};

}  // namespace vorlis
