/*
 * Shows one requirement as a localised name, a "current/max" text and a fill fraction, each
 * written only if its scene part is set.
 */
#include "game/ui/MissionProgressBar.h"

#include "game/ui/LanguageManager.h"

namespace game::ui {

void MissionProgressBar::SetParts(engine::ui::Text* requireName, engine::ui::Text* progressValue,
                                  engine::ui::Image* fillImage) {
    _requireName = requireName;
    _progressValue = progressValue;
    _fillImage = fillImage;
}

void MissionProgressBar::SetData(const game::net::MissionProgress& progress) {
    if (auto* name = _requireName.Get()) {
        name->SetText(LanguageManager::GetResourceByKey(progress.Requirement.value_or("")));
    }
    if (auto* value = _progressValue.Get()) {
        value->SetText(std::to_string(progress.Current) + "/" + std::to_string(progress.Max));
    }
    if (auto* fill = _fillImage.Get()) {
        // The cast comes before the division so that the fraction survives: 3 of 4 gives 0.75,
        // where whole-number division would give 0.
        fill->SetFillAmount(progress.Max > 0 ? static_cast<float>(progress.Current) / progress.Max : 0.0f);
    }
}

void MissionProgressBar::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_requireName", _requireName);
    visitor.Field("_progressValue", _progressValue);
    visitor.Field("_fillImage", _fillImage);
}

} // namespace game::ui
