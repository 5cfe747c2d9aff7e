#pragma once

#include <string>
#include <string_view>

#include "engine/ui/text.h"

namespace vorlis {

/// A text that can be read and replaced, whatever shows it.
class IText {
public:
    virtual ~IText() = default;

    virtual void SetText(std::string_view text) = 0;
    virtual std::string GetText() const = 0;
};

/// A rich label as an `IText`.
class TextRich : public Component, public IText {
public:
    explicit TextRich(Text& textLabel) : textLabel(textLabel) {}

    void SetText(std::string_view text) override { textLabel.SetText(text); }
    std::string GetText() const override { return textLabel.GetText(); }

private:
    Text& textLabel;
};

/// A plain label as an `IText`: it shows tags as they are written.
class TextLegacy : public TextRich {
public:
    explicit TextLegacy(Text& textLegacy) : TextRich(textLegacy) { textLegacy.style.rich = false; }
};

}  // namespace vorlis
