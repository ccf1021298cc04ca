/*
 * Changes an image's opacity by rewriting its colour with a new alpha; a null image is ignored.
 */
#include "framework/devtools/UIExtension.h"

namespace framework::devtools {

void UIExtension::SetAlpha(engine::ui::Image* image, float alpha) {
    if (!image) {
        return;
    }
    engine::Color color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
}

} // namespace framework::devtools
