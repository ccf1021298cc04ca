#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/Image.h"
#include "game/net/responses/MissionModel.h"
#include "game/ui/IndexTabController.h"
#include "game/ui/MissionTabController.h"
#include "game/ui/ViewBase.h"

namespace game::ui {

// "library_view": two tabs, the story missions (shown first on every opening) and the pet index. Back and
// Escape return to the main menu; while the pet detail card is open Escape closes only the card.
class LibraryViewController : public ViewBase {
public:
    void ShowTab(bool isMissionTab);
    void OnMissionClick() { ShowTab(true); }
    void OnPetIndexClick() { ShowTab(false); }
    void ShowMissionTab() { ShowTab(true); }
    void ShowPetIndexTab() { ShowTab(false); }
    void OnBackClick();
    void ShowMissionContent(std::shared_ptr<game::net::MissionModel> model);

    IndexTabController* IndexTab() const { return IndexTabController_.Get(); }
    MissionTabController* MissionTab() const { return MissionTabController_.Get(); }

    void OnEnable() override;
    void Update() override;

    // Scene set-up.
    void SetTabs(IndexTabController* indexTab, MissionTabController* missionTab,
                 engine::ui::Image* activeMissionBg, engine::ui::Image* activeIndexBg,
                 engine::GameObject* inactiveMissionBg, engine::GameObject* inactiveIndexBg);

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<IndexTabController> IndexTabController_;
    engine::Ref<MissionTabController> MissionTabController_;
    engine::Ref<engine::ui::Image> _activeMisisionBg;
    engine::Ref<engine::ui::Image> _activeIndexBg;
    engine::Ref<engine::GameObject> _inactiveMisisionBg;
    engine::Ref<engine::GameObject> _inactiveIndexBg;
};

MENAGERIE_TYPE(LibraryViewController, "game::ui::LibraryViewController", ViewBase)

} // namespace game::ui
