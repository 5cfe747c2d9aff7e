/*
 * Edits a text by two byte offsets into its UTF-8, the caret and the anchor, with the selection
 * between them. The event system sends presses, drags and keystrokes. Typing, pasting and erasing
 * end in ReplaceSelection, and caret moves in MoveCaret, which calls Show to copy the state to the
 * label. The focus belongs to the event system: Focus and Unfocus only ask for it, and SetFocused
 * reports the outcome.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"

namespace vorlis {
namespace {

constexpr double blinkPeriod = 1;  ///< seconds

/// At most `limit` characters of what was typed or pasted, without control characters.
std::string Accept(std::string_view entered, std::size_t limit, bool multiline) {
    std::string accepted;
    for (std::size_t offset = 0; offset < entered.size() && limit > 0;) {
        const std::size_t start = offset;
        const char32_t character = ReadCharacter(entered, offset);
        // Dropped characters do not count towards the limit: with a limit of 3, a, tab, b, c, d
        // gives abc.
        if (character < U' ' && !(multiline && character == U'\n')) continue;
        accepted += entered.substr(start, offset - start);
        --limit;
    }
    return accepted;
}

}  // namespace

void InputField::SetText(std::string_view newText) {
    if (newText == text) return;
    SetTextSilently(newText);
    // Listeners get a copy, so one that sets the text again does not change the string being
    // delivered.
    changed.Emit(std::string(text));
}

void InputField::SetTextSilently(std::string_view newText) {
    if (newText == text) return;
    text = newText;
    // The old offsets may lie beyond the end of the new text.
    MoveCaret(text.size(), false);
}

void InputField::Focus() {
    GetScene().System<EventSystem>().SetFocus(this);
}

void InputField::Unfocus() {
    // Without the check, this could take the focus from another field.
    if (focused) GetScene().System<EventSystem>().SetFocus(nullptr);
}

void InputField::OnCreate() {
    Widget::OnCreate();
    Show();
}

void InputField::OnEnable() {
    if (isCommandLine) Focus();
}

void InputField::OnPress(const Pointer& pointer) {
    pressedOffset = OffsetAt(pointer);
    // Read before Focus, which sets `focused` and moves the caret to the end. The first press on a
    // single-line field selects everything, and later ones place the caret.
    const bool selectsAll = !focused && !multiline;
    Focus();
    MoveCaret(selectsAll ? 0 : pressedOffset, false);
    if (selectsAll) MoveCaret(text.size(), true);
}

void InputField::OnDrag(const Pointer& pointer) {
    const std::size_t offset = OffsetAt(pointer);
    // While the anchor is elsewhere, as it can be after a press that selected everything, a drag
    // that stays at the pressed offset leaves the selection alone.
    if (offset == pressedOffset && anchor != pressedOffset) return;
    // The text may have become shorter since the press.
    anchor = std::min(pressedOffset, text.size());
    MoveCaret(offset, true);
}

void InputField::SetFocused(bool value) {
    focused = value;
    MoveCaret(text.size(), false);
    if (!focused) editEnded.Emit(std::string(text));
}

void InputField::Type(const Keystroke& keystroke) {
    if (!keystroke.text.empty()) return ReplaceSelection(keystroke.text);
    // Continues into the switch, so control with an arrow key still moves the caret.
    if (keystroke.control) UseShortcut(keystroke);
    const bool shift = keystroke.shift;
    // Without shift, an arrow leaves a selection at its edge: with the caret at 7 and the anchor
    // at 3, Left goes to 3 and Right to 7.
    const bool collapses = caret != anchor && !shift;
    switch (keystroke.key) {
        case Key::Left: return MoveCaret(collapses ? std::min(caret, anchor) : PreviousCharacter(text, caret), shift);
        case Key::Right: return MoveCaret(collapses ? std::max(caret, anchor) : NextCharacter(text, caret), shift);
        case Key::Up: return MoveCaret(label ? label->OffsetBelowCaret(-1) : caret, shift);
        case Key::Down: return MoveCaret(label ? label->OffsetBelowCaret(1) : caret, shift);
        // With no line break before the caret, `rfind` returns npos, and adding 1 wraps to 0, the
        // start of the text.
        case Key::Home: return MoveCaret(std::string_view(text).substr(0, caret).rfind('\n') + 1, shift);
        case Key::End: return MoveCaret(std::min(text.find('\n', caret), text.size()), shift);
        case Key::Backspace: return EraseTo(PreviousCharacter(text, caret));
        case Key::Delete: return EraseTo(NextCharacter(text, caret));
        case Key::Enter: return multiline ? ReplaceSelection("\n") : Submit();
        case Key::Escape: return Unfocus();
        default: return;
    }
}

void InputField::UseShortcut(const Keystroke& keystroke) {
    if (keystroke.key == Key::A) {
        anchor = 0;
        MoveCaret(text.size(), true);
    } else if (keystroke.key == Key::V) {
        ReplaceSelection(GetPlatform().ClipboardText());
    } else if ((keystroke.key == Key::C || keystroke.key == Key::X) && caret != anchor) {
        const auto [from, to] = std::minmax(caret, anchor);
        GetPlatform().SetClipboardText(text.substr(from, to - from));
        if (keystroke.key == Key::X) ReplaceSelection("");
    }
}

void InputField::Submit() {
    // Leaving first means `editEnded` is raised before `submitted`. A command line keeps the focus
    // for the next entry.
    if (!isCommandLine) Unfocus();
    submitted.Emit(std::string(text));
}

void InputField::MoveCaret(std::size_t offset, bool selecting) {
    caret = offset;
    if (!selecting) anchor = offset;
    // Restarts the blink, so the caret is visible right after it moves.
    caretMovedAt = GetClock().Now();
    Show();
}

void InputField::EraseTo(std::size_t offset) {
    // With nothing selected, the neighbouring character becomes the selection; otherwise only the
    // existing selection is erased.
    if (caret == anchor) anchor = offset;
    ReplaceSelection("");
}

void InputField::ReplaceSelection(std::string_view entered) {
    const std::size_t from = std::min(caret, anchor);
    std::string edited = text;
    edited.erase(from, std::max(caret, anchor) - from);
    // Counted after the selection is removed, so a full field can still have a part replaced. The
    // inner minimum keeps the subtraction from wrapping when the text was set longer than the
    // limit.
    const std::size_t room = characterLimit - std::min(characterLimit, CountCharacters(edited));
    const std::string accepted = Accept(entered, room, multiline);
    edited.insert(from, accepted);

    const bool isNew = edited != text;
    text = edited;
    MoveCaret(from + accepted.size(), false);
    // Raised last, when text and caret already agree, and with the local copy, so a listener may
    // edit the field.
    if (isNew) changed.Emit(edited);
}

std::size_t InputField::OffsetAt(const Pointer& pointer) const {
    return label ? label->OffsetAt(pointer.In(label->GetRect())) : text.size();
}

void InputField::Show() {
    if (placeholder) placeholder->SetActive(text.empty());
    if (focusMark) focusMark->SetActive(focused);
    if (!label) return;
    // Typed markup has to appear as it was entered.
    label->style.rich = false;
    label->SetText(text);
    label->cursor.reset();
    if (!focused) return;
    // Shown for the first half of each period: 0.3 seconds after a move it is visible, at 0.7
    // hidden, at 1.2 visible again.
    const bool caretShown = std::fmod(GetClock().Now() - caretMovedAt, blinkPeriod) < blinkPeriod / 2;
    label->cursor = TextCursor{caret, anchor, caretShown, caretColor};
}

}  // namespace vorlis
