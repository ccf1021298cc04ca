#pragma once

#include "engine/ui/Image.h"

namespace framework::devtools {

class UIExtension {
public:
    // The image's opacity becomes `alpha`; its red, green and blue stay.
    static void SetAlpha(engine::ui::Image* image, float alpha);
};

} // namespace framework::devtools
