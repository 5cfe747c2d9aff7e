#pragma once

#include <string>
#include <vector>

#include "engine/ui/widget.h"

namespace vorlis {

class Text;

/// A choice among texts, shown in a list that a click opens over everything else.
class Dropdown : public Widget {
public:
    /// With the index of the new choice.
    Signal<int> changed;

    Text* caption = nullptr;
    /// Gives an object a `ScrollList` and the look of the open list.
    ObjectTemplate listTemplate;
    /// Gives an object a `Toggle`, and a `Text` on or below it.
    ObjectTemplate rowTemplate;

    const std::vector<std::string>& Options() const { return options; }
    /// Chooses the first of them, silently.
    void SetOptions(std::vector<std::string> newOptions);

    int Value() const { return value; }
    /// Clamps to the options, and raises `changed` if the choice is new.
    void SetValue(int index);
    void SetValueSilently(int index);

    bool IsOpen() const { return static_cast<bool>(popup); }
    void Open();
    void Close();

private:
    void OnDisable() override { Close(); }
    void OnClick() override { Open(); }

    void BuildPopup(Object& object);
    void AddRow(Object& parent, int index);

    std::vector<std::string> options;
    int value = 0;
    Ref<Object> popup;
};

}  // namespace vorlis
