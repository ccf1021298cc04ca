#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/world/RichText.h"
#include "engine/world/Sprite.h"
#include "engine/world/TextAnchor.h"

namespace engine::ui {

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

// A rectangle drawn with a text, in the text's local space: behind it (a selection) or over it
// (a caret, an underline).
struct TextHighlight {
    Rect rect;
    Color color;
    bool overText = false;
};

// Text in its rectangle: size in canvas pixels (fractional sizes scale smoothly, for size tweens),
// colour, alignment, wrapping, and rich-text tags
// (<b>, <i>, <color=...>, <size=...>, <br>, <sprite=N> from the text's inline sprites).
class Text : public Graphic {
public:
    Text();
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size > 0 ? size : 0; }
    world::TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(world::TextAnchor a) { _alignment = a; }
    FontStyle Style() const { return _fontStyle; }
    void SetStyle(FontStyle s) { _fontStyle = s; }
    bool RichText() const { return _richText; }
    void SetRichText(bool on) { _richText = on; }
    // Wraps at the rectangle's width; off lets lines run past it.
    bool Wrap() const { return _wrap; }
    void SetWrap(bool on) { _wrap = on; }
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float s) { _lineSpacing = s; }
    // Sprites for <sprite=N>, by index.
    const std::vector<std::shared_ptr<world::Sprite>>& InlineSprites() const { return _inlineSprites; }
    void SetInlineSprites(std::vector<std::shared_ptr<world::Sprite>> sprites) {
        _inlineSprites = std::move(sprites);
    }

    std::vector<world::TextRun> Runs() const;
    bool Bold() const { return _fontStyle == FontStyle::Bold || _fontStyle == FontStyle::BoldItalic; }
    bool Italic() const { return _fontStyle == FontStyle::Italic || _fontStyle == FontStyle::BoldItalic; }

    // Set by an editing control each frame; not saved.
    const std::vector<TextHighlight>& Highlights() const { return _highlights; }
    void SetHighlights(std::vector<TextHighlight> highlights) { _highlights = std::move(highlights); }

    void Reflect(Visitor& visitor) override;

private:
    std::string _text;
    float _fontSize = 32;
    world::TextAnchor _alignment = world::TextAnchor::UpperLeft;
    FontStyle _fontStyle = FontStyle::Normal;
    bool _richText = true;
    bool _wrap = true;
    float _lineSpacing = 1;
    std::vector<std::shared_ptr<world::Sprite>> _inlineSprites;
    std::vector<TextHighlight> _highlights;
};

MENAGERIE_TYPE(Text, "engine::ui::Text", Graphic)

} // namespace engine::ui
