/*
 * Writes a mission's name and lays out one bar for each of its requirements. Bars are pooled in
 * _lsProgressBars: ShowProgressBar hides them all, drops the dead ones, then reuses the rest in
 * order and makes copies of the template only when the pool runs out.
 */
#include "game/ui/MissionNotificationItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/ui/LanguageManager.h"

namespace game::ui {

void MissionNotificationItem::SetParts(engine::ui::Text* missionName, engine::Transform* progressGroupT,
                                       MissionProgressBar* progressBarItemTemplate) {
    _missionName = missionName;
    _progressGroupT = progressGroupT;
    _progressBarItemTemplate = progressBarItemTemplate;
}

void MissionNotificationItem::SetData(const game::net::MissionProgressModel& model) {
    if (auto* name = _missionName.Get()) {
        name->SetText(LanguageManager::GetResourceByKey(model.Name.value_or("")));
    }
    ShowProgressBar(model.Progress);
}

void MissionNotificationItem::ShowProgressBar(
    const game::net::ModelList<game::net::MissionProgress>& lstDatas) {
    // Hiding all bars first keeps leftovers out of sight: after a mission with three requirements,
    // one with two leaves the third bar hidden.
    for (auto& bar : _lsProgressBars) {
        if (bar) {
            bar->GetGameObject()->SetActive(false);
        }
    }
    if (!lstDatas) {
        return;
    }
    // Bars destroyed elsewhere leave empty Refs. They must go before the loop, which uses the
    // pooled bars without a null check.
    std::erase_if(_lsProgressBars, [](const engine::Ref<MissionProgressBar>& bar) { return !bar; });
    size_t shown = 0;
    for (const auto& progress : *lstDatas) {
        // A null entry is skipped without using up a bar, which is why shown is counted apart from
        // the list.
        if (!progress) {
            continue;
        }
        // With one pooled bar and two requirements, the first reuses index 0; the second finds
        // shown equal to the size, 1, so a copy is appended and used at index 1.
        if (shown >= _lsProgressBars.size()) {
            MissionProgressBar* source = _progressBarItemTemplate.Get();
            if (!source) {
                return;
            }
            auto* copy = engine::Instantiate(source, _progressGroupT.Get());
            if (!copy) {
                return;
            }
            _lsProgressBars.emplace_back(copy);
        }
        MissionProgressBar* bar = _lsProgressBars[shown++].Get();
        bar->SetData(*progress);
        bar->GetGameObject()->SetActive(true);
    }
}

void MissionNotificationItem::Reflect(engine::Visitor& visitor) {
    ListItem::Reflect(visitor);
    visitor.Field("_missionName", _missionName);
    visitor.Field("_progressGroupT", _progressGroupT);
    visitor.Field("_progressBarItemTemplate", _progressBarItemTemplate);
}

} // namespace game::ui
