#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/ui/widget.h"

namespace vorlis {

class Text;
struct Keystroke;

/// A text the player edits, with a caret, a selection and the clipboard. While it has the focus it takes the keys.
class InputField : public Widget {
public:
    Signal<const std::string&> changed;
    /// The focus left, by Enter, Escape, a press elsewhere or the field being hidden.
    Signal<const std::string&> editEnded;
    /// Enter was pressed.
    Signal<const std::string&> submitted;

    /// Children, all optional: what shows the text, what is shown while that is empty, and while it has the focus.
    Text* label = nullptr;
    Object* placeholder = nullptr;
    Object* focusMark = nullptr;
    Color caretColor;

    std::size_t characterLimit = 4000;  ///< on what the player enters
    bool multiline = false;             ///< Enter starts a new line
    /// A command line takes the focus whenever it is shown, keeps it after Enter and lets the game see Tab.
    bool isCommandLine = false;

    const std::string& GetText() const { return text; }
    /// Raises `changed` if the text is new.
    void SetText(std::string_view newText);
    void SetTextSilently(std::string_view newText);

    bool IsFocused() const { return focused; }
    void Focus();
    void Unfocus();

private:
    friend class EventSystem;

    void OnCreate() override;
    void OnEnable() override;
    void OnPress(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    bool KeepsDrag() const override { return true; }

    void SetFocused(bool value);
    void Type(const Keystroke& keystroke);
    void UseShortcut(const Keystroke& keystroke);
    void Submit();
    void MoveCaret(std::size_t offset, bool selecting);
    /// Removes the selection, or if there is none, all from the caret to `offset`.
    void EraseTo(std::size_t offset);
    void ReplaceSelection(std::string_view entered);
    std::size_t OffsetAt(const Pointer& pointer) const;
    void Show();

    std::string text;
    std::size_t caret = 0;
    std::size_t anchor = 0;  ///< the other end of the selection
    std::size_t pressedOffset = 0;
    double caretMovedAt = 0;
    bool focused = false;
};

}  // namespace vorlis
