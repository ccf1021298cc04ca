/*
 * Declares the toast row, which owns a growing pool of progress bars made from a template and
 * placed under one parent.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/ui/ListItem.h"
#include "engine/ui/Text.h"
#include "game/net/WireTypes.h"
#include "game/net/responses/MissionProgressModel.h"
#include "game/ui/MissionProgressBar.h"

namespace game::ui {

// One row of the mission toast: the mission's name and a bar per requirement (bars are made once and
// reused).
class MissionNotificationItem : public engine::ui::ListItem {
public:
    void SetData(const game::net::MissionProgressModel& model);
    // Replaces whatever bars were shown before; a null list leaves them all hidden.
    void ShowProgressBar(const game::net::ModelList<game::net::MissionProgress>& lstDatas);

    // Scene set-up.
    void SetParts(engine::ui::Text* missionName, engine::Transform* progressGroupT,
                  MissionProgressBar* progressBarItemTemplate);
    const std::vector<engine::Ref<MissionProgressBar>>& ProgressBars() const { return _lsProgressBars; }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::ui::Text> _missionName;
    engine::Ref<engine::Transform> _progressGroupT;
    // The source for copies only: ShowProgressBar neither fills nor shows it.
    engine::Ref<MissionProgressBar> _progressBarItemTemplate;
    // Holds hidden bars as well as visible ones, so its size can exceed the number of requirements
    // on show.
    std::vector<engine::Ref<MissionProgressBar>> _lsProgressBars;
};

MENAGERIE_TYPE(MissionNotificationItem, "game::ui::MissionNotificationItem", engine::ui::ListItem)

} // namespace game::ui
