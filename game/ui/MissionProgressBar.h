#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/net/responses/MissionProgress.h"

namespace game::ui {

// One requirement of a mission: its name, "current/max" and a filled bar.
class MissionProgressBar : public engine::Component {
public:
    // A requirement whose maximum is 0 or less shows an empty bar instead of dividing by it.
    void SetData(const game::net::MissionProgress& progress);

    // Scene set-up.
    void SetParts(engine::ui::Text* requireName, engine::ui::Text* progressValue,
                  engine::ui::Image* fillImage);
    engine::ui::Image* FillImage() const { return _fillImage.Get(); }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::ui::Text> _requireName;
    engine::Ref<engine::ui::Text> _progressValue;
    engine::Ref<engine::ui::Image> _fillImage;
};

MENAGERIE_TYPE(MissionProgressBar, "game::ui::MissionProgressBar", engine::Component)

} // namespace game::ui
