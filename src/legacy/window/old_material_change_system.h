#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/signal.h"

namespace vorlis {

class ColorPicker;
class Dropdown;
class OldSelectionItemMovementSystem;
class ScrollList;
class Texture;
class Toggle;

/// A window's paint panel. It shows the three layers of the first selected part, and changes those of all.
class OldMaterialChangeSystem : public Behaviour {
public:
    const OldSelectionItemMovementSystem* selectionItemMovementSystem = nullptr;
    ObjectTemplate itemButtonTemplate;  ///< with a `Button`; child 0 shows the layer
    Object* Content = nullptr;          ///< holds the layer buttons
    ScrollList* textureList = nullptr;  ///< holds the texture buttons
    ColorPicker* layerColorPicker = nullptr;
    Dropdown* dropdownFilter = nullptr;
    Object* objFilter = nullptr;  ///< the filter, with whatever is shown and hidden along with it
    Object* objAllPanel = nullptr;
    Toggle* toggleTransparency = nullptr;  ///< optional
    int selectLayer = 2;                   ///< the layer being edited

    Signal<int> layerSelected;

    void SelectLayer0() { SelectLayer(0); }
    void SelectLayer1() { SelectLayer(1); }
    void SelectLayer2() { SelectLayer(2); }
    void UpdateFilterStatus() { LoadAllTextureItemsActiveAndSetOptions(); }

    void SetTextureForLayer(const std::shared_ptr<Texture>& texuture);
    /// Takes the picker's colour.
    void SetColorForLayer();
    void ChangeTransparency(const Toggle& toggle) const;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void SelectLayer(int layer);
    /// Whether `selectLayer` is a layer; if not, `complaint` is logged.
    bool HasLayer(std::string_view complaint) const;
    /// Null while nothing is selected.
    Object* FirstSelected() const;
    void CreateinstalledLayersContent();
    void SetTransparencyToggleStatus() const;
    /// The texture buttons belong to the scene, so all this has to do is to make room for them.
    void LoadAllTextureItemsActiveAndSetOptions() const;
    void SetStandartPosContent() const;
    void DestroyItems() const;
    void SetFalseIfDontChangeObj() const;
    void SetTextureForAllSelectObj(std::string_view nameTextureLeyer, const std::shared_ptr<Texture>& texuture) const;
    void SetColorForAllSelectObj(std::string_view nameColorLeyer) const;

    bool installedLayersContent = false;
    Ref<Object> shownPart;  ///< whose layers the buttons show
};

/// A button of the paint panel that stands for one texture.
class OldItemTextureActive : public Component {
public:
    std::shared_ptr<Texture> texuture;
    OldMaterialChangeSystem* materialChangeSystem = nullptr;

    void ButtonSelectMaterial() { materialChangeSystem->SetTextureForLayer(texuture); }
};

}  // namespace vorlis
