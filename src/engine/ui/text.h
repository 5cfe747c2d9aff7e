#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace vorlis {

struct GlyphQuad;

/// The caret of a text being edited and the other end of its selection, as byte offsets.
struct TextCursor {
    std::size_t caret = 0;
    std::size_t anchor = 0;
    bool caretShown = true;
    Color color;
};

/// A label, plain or rich. However long it grows by `Append`, adding to it and drawing it cost the same.
class Text : public Graphic, public IMeasured {
public:
    TextStyle style;
    /// Set by the field that edits this text, which then slides to keep the caret in its rectangle.
    std::optional<TextCursor> cursor;

    explicit Text(std::string text = "", TextStyle style = {});

    const std::string& GetText() const { return text; }
    void SetText(std::string_view newText);
    void Append(std::string_view more);
    void SetFontSize(float size);

    /// The room the text takes up at its full size, with no breaks but its own.
    Vector2 PreferredSize() const;
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    /// Whether all of it lies within its rectangle, after wrapping and shrinking.
    bool Fits() const;

    /// The gap between characters that is nearest to a point of its own space.
    std::size_t OffsetAt(Vector2 point) const;

    /// The gap that many lines below the cursor's caret; above it for a negative count.
    std::size_t OffsetBelowCaret(int lineCount) const;

    void Draw(DrawList& list, const Rect& area, float opacity) const override;

private:
    /// A layout and what it was made for.
    struct CachedLayout {
        TextLayout layout;
        Font font = Font::Regular;
        bool rich = false;
        bool stale = true;
    };

    /// The scale that a rectangle's size left the text at, which holds until the text or its style changes.
    struct Fit {
        Vector2 size;
        TextStyle style;
        float scale;
    };

    /// The text as it stands in a rectangle.
    struct Setting {
        const TextLayout* layout;
        Rect area;
        float em;
        Point2 topLeft;
    };

    const TextLayout& LayOut(float wrapWidth) const;
    const TextLayout& LayOutIn(float width, float em) const;
    bool FitsAt(Vector2 size, float em) const;
    float ScaleToFit(Vector2 size) const;
    Setting SetIn(const Rect& area) const;
    /// The top left corner of a line.
    Vector2 Corner(const Setting& setting, const TextLayout::Line& line) const;
    float PenAt(const Setting& setting, const TextLayout::Line& line, std::size_t offset) const;
    Rect CaretArea(const Setting& setting) const;
    void FollowCaret(Setting& setting) const;
    void DrawCursor(DrawList& list, const Setting& setting) const;
    void AddGlyphs(const Setting& setting, const TextLayout::Line& line, Vector2 pen, float opacity,
                   std::vector<GlyphQuad>& glyphs) const;

    std::string text;
    mutable CachedLayout unwrapped;
    mutable CachedLayout wrapped;
    mutable std::optional<Fit> fit;
    mutable Vector2 slide;
};

}  // namespace vorlis
