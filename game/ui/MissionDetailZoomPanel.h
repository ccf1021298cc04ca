/*
 * Declares the panel that MissionTabController opens with OnShow for its current mission and that
 * closes through OnClose.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/Text.h"
#include "game/net/responses/MissionModel.h"
#include "game/ui/FadeScaleEffectHandler.h"

namespace game::ui {

// The zoomed description of the current mission: its name and description, large.
class MissionDetailZoomPanel : public engine::Component {
public:
    // Reads the model during the call and keeps no pointer to it, so later changes to the mission
    // show only after another OnShow.
    void OnShow(const game::net::MissionModel& model);
    void OnClose() { HideAnimation(); }
    void ShowAnimation();
    void HideAnimation();
    // Switches the object off directly, without the effect that OnClose would use.
    void Hide();

    // Scene set-up.
    void SetParts(engine::ui::Text* missionNameTxt, engine::ui::Text* contentTxt,
                  FadeScaleEffectHandler* effectHandler);
    engine::ui::Text* ContentText() const { return _contentTxt.Get(); }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::ui::Text> _missionNameTxt;
    engine::Ref<engine::ui::Text> _contentTxt;
    engine::Ref<FadeScaleEffectHandler> _effectHandler;
};

MENAGERIE_TYPE(MissionDetailZoomPanel, "game::ui::MissionDetailZoomPanel", engine::Component)

} // namespace game::ui
