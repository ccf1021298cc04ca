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

// Text in its rectangle: size in canvas pixels, colour, alignment, wrapping, and rich-text tags
// (<b>, <i>, <color=...>, <size=...>, <br>, <sprite=N> from the text's inline sprites).
class Text : public Graphic {
public:
    Text();
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }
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

    void Reflect(Visitor& visitor) override;

private:
    std::string _text;
    int _fontSize = 32;
    world::TextAnchor _alignment = world::TextAnchor::UpperLeft;
    FontStyle _fontStyle = FontStyle::Normal;
    bool _richText = true;
    bool _wrap = true;
    float _lineSpacing = 1;
    std::vector<std::shared_ptr<world::Sprite>> _inlineSprites;
};

MENAGERIE_TYPE(Text, "engine::ui::Text", Graphic)

} // namespace engine::ui
