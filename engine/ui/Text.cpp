/*
 * Gives a text its dark grey default colour, lists its saved fields, and parses the string into
 * styled runs afresh on each call to Runs, so the setters have no cache to invalidate.
 */
#include "engine/ui/Text.h"

namespace engine::ui {

Text::Text() {
    SetColor(Color(0.196f, 0.196f, 0.196f, 1));
}

std::vector<world::TextRun> Text::Runs() const {
    return world::RichText::Parse(_text, _richText, _fontSize, DrawColor(), Bold(), Italic());
}

void Text::Reflect(Visitor& visitor) {
    Graphic::Reflect(visitor);
    visitor.Field("text", _text);
    visitor.Field("fontSize", _fontSize);
    visitor.Field("alignment", _alignment);
    visitor.Field("fontStyle", _fontStyle);
    visitor.Field("richText", _richText);
    visitor.Field("wrap", _wrap);
    visitor.Field("lineSpacing", _lineSpacing);
    visitor.Field("inlineSprites", _inlineSprites);
}

} // namespace engine::ui
