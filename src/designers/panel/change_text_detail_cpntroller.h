#pragma once

#include <string>

#include "engine/scene/component.h"

namespace vorlis {

class InputField;
class SelectDetailController;

/// Edits what the first selected text part says.
class ChangeTextDetailCpntroller : public Component {
public:
    const SelectDetailController* selectDetailController = nullptr;
    InputField* inputField = nullptr;

    /// Once a frame.
    void UpdateTextFieldActive() const;

private:
    void OnCreate() override;
    void SetDetailTextForInputField() const;
    /// An empty text becomes an underscore, so that the part can still be seen and picked.
    void SetNewTextForDetail(const std::string& newStr);
};

}  // namespace vorlis
