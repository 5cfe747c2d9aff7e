#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace vorlis {

class Button;
class ColorPicker;
class Image;
class InputField;
class SelectDetailController;
struct WindowPartData;

/// Edits the name and colour of the window part that the selected panel parts belong to.
class ChangeWindowPartController : public Component {
public:
    /// For the field's placeholder: it stands for an empty name, and never becomes one.
    static constexpr const char* unnamed = "Window...";

    const SelectDetailController* selectDetailController = nullptr;
    ColorPicker* windowColorPicker = nullptr;
    std::vector<Button*> buttonsCloseColor;  ///< these apply the colour
    InputField* inputField = nullptr;
    Object* buttonChangeWindowPartObj = nullptr;  ///< opens the editor
    Object* windowChangeWindowPartObj = nullptr;  ///< the editor
    Image* colorPart = nullptr;

    /// Once a frame.
    void UpdateButtonActive() const;
    void UpdateDisplayInfo() const;

    void ChangeNameWindow(const std::string& newStr);
    void ChangeColorWindow(Color newColor);

private:
    void OnCreate() override;
    void ChangeWindowParts(const std::function<void(WindowPartData&)>& change) const;
};

}  // namespace vorlis
