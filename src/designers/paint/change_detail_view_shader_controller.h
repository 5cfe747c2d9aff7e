#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/widgets/drop_down_controllers.h"
#include "designers/paint/layer_models.h"
#include "designers/paint/layer_rows_view.h"

namespace vorlis {

/// The panel that paints the layers of the selected parts. It is set up for the part that was selected first.
class ChangeDetailViewShaderController : public Component {
public:
    const SelectDetailController* selectDetailController = nullptr;
    ColorPicker* layerColorPicker = nullptr;
    Dropdown* dropdown = nullptr;          ///< the family of textures
    Object* perentTransSpawnUi = nullptr;  ///< holds the rows, within a scroll list
    ObjectTemplate rowTemplate;
    std::shared_ptr<Sprite> notTextureSprite;  ///< for layers that have only a colour
    Button* buttonOpenColor = nullptr;
    std::vector<Button*> buttonCloseColor;  ///< these apply the colour

    void Init();
    void InitStart();
    /// Once a frame.
    void UpdateChangeStatus();

    int GetSelectLayer() const { return currentEditModel ? currentEditModel->GetSelectLayer() : 0; }
    /// Whether there is something to paint.
    bool IsWorking() const { return currentEditModel && currentEditModel->IsWorking(); }
    bool ListsTextures() const;

private:
    std::array<LayerEditModel*, 3> Models();
    void StateEditMachine();
    void StopEdit();
    void ApplyPickedColor();
    void UpdateItemsTexture(TypeTexture type);
    void SetDefoultPosUi() const;

    Injected<ResourceLoader> resourceLoader{*this};
    std::optional<DropDownListController<TypeTexture>> dropDownListController;
    std::optional<ChangeMultipleTextureMultipleColorView> changeTextureColorView;
    bool statusSpawnOwnTexutresItems = false;  ///< rows were made since the selection was last empty
    std::optional<ChangeDetailMultipleColorModel> changeDetailColorModel;
    std::optional<ChangeDetailMultipleTextureMultipleColorModel> changeDetailTextureColorModel;
    std::optional<ChangeDetailMultipleTextureModel> changeDetailTextureModel;
    const LayerEditModel* currentEditModel = nullptr;
};

}  // namespace vorlis
