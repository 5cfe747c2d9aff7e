#pragma once

#include <string>
#include <string_view>

#include "core/storage/application_path.h"
#include "engine/platform/log.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

class ActiveWindowUiElementController;
class Text;
class TouchOnUI;

/// Opens a context window of two entries beside an object.
class TestActiveWindowUiElementController : public Behaviour {
public:
    Ref<ActiveWindowUiElementController> activeWindowUiElementController;
    Ref<Transform> target;

private:
    void OnFirstFrame() override;
};

/// Shows the platform, and whether the pointer is down on the interface.
class TestButtonDown : public Behaviour {
public:
    Ref<Text> textConsole;

private:
    void OnFrame() override;

    Injected<TouchOnUI> touchOnUI{*this};
    Injected<TypePlatform> platform{*this};
};

/// Sets a name on the left and a value on the right of one line.
class TestSetTextExample : public Component {
public:
    Ref<Text> textUI;
    std::string nameText = "Name";
    std::string valueText = "Value";

    /// Brings the label up to date.
    void OnValuesEdited() const;
};

/// Writes a wandering level as a strip of coloured digits.
class TestFontStatistickLine : public Behaviour {
public:
    Ref<Text> txt;

private:
    void OnFirstFrame() override { StartRoutine(MyRoutine()); }
    Routine MyRoutine() const;
};

/// An action that shows a button is bound.
class TestButton : public Component {
public:
    void Click() const { LogInfo("Click"); }
};

/// An action that shows what a button was bound with.
class TestButtonActive : public Component {
public:
    void Play(std::string_view str) const { LogInfo(str); }
};

/// An action that shows what text an event carried.
class TestDebugSomeWorlds : public Component {
public:
    void DebugSomeWords(std::string_view str) const { LogInfo(str); }
};

}  // namespace vorlis
