/*
 * Fills the zoomed page with a mission's localised name and description and switches its object on
 * and off. OnShow writes the texts first, activates the object and only then starts the effect.
 * Closing runs through HideAnimation, which hands over to the effect handler when there is one.
 */
#include "game/ui/MissionDetailZoomPanel.h"

#include "engine/core/GameObject.h"
#include "game/ui/LanguageManager.h"

namespace game::ui {

void MissionDetailZoomPanel::SetParts(engine::ui::Text* missionNameTxt, engine::ui::Text* contentTxt,
                                      FadeScaleEffectHandler* effectHandler) {
    _missionNameTxt = missionNameTxt;
    _contentTxt = contentTxt;
    _effectHandler = effectHandler;
}

void MissionDetailZoomPanel::OnShow(const game::net::MissionModel& model) {
    if (_missionNameTxt) {
        // An absent name is replaced by an empty key, so the optional is never read while unset.
        _missionNameTxt->SetText(LanguageManager::GetResourceByKey(model.Name.value_or("")));
    }
    if (_contentTxt) {
        _contentTxt->SetText(LanguageManager::GetResourceByKey(model.Description.value_or("")));
    }
    GetGameObject()->SetActive(true);
    ShowAnimation();
}

void MissionDetailZoomPanel::ShowAnimation() {
    if (_effectHandler) {
        _effectHandler->Show();
    }
}

void MissionDetailZoomPanel::HideAnimation() {
    if (_effectHandler) {
        _effectHandler->Hide({}, true);
    } else {
        // Without an effect handler there is no animation to wait for, so the object is switched
        // off at once.
        Hide();
    }
}

void MissionDetailZoomPanel::Hide() {
    GetGameObject()->SetActive(false);
}

void MissionDetailZoomPanel::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_missionNameTxt", _missionNameTxt);
    visitor.Field("_contentTxt", _contentTxt);
    visitor.Field("_effectHandler", _effectHandler);
}

} // namespace game::ui
