#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Type.h"
#include "game/ui/FadeScaleEffectHandler.h"
#include "game/ui/LeaderBoardScrollView.h"
#include "game/ui/RacerItem.h"
#include "game/ui/ViewBase.h"

namespace game::ui {

// "leader_board_view": the leaderboard around the player, fetched on every opening, with the player's own
// row apart. The board shows only once its data is there. Back and Escape return to the main menu.
class LeaderBoardViewController : public ViewBase {
public:
    void OnEnable() override;
    void Update() override;

    engine::Task<void> ReloadView();
    void OnBackClick();
    void OnClose();

    // Scene set-up.
    void SetParts(LeaderBoardScrollView* scrollView, FadeScaleEffectHandler* fadeScaleEffect,
                  engine::GameObject* loadingPanel, RacerItem* yourRanking);
    LeaderBoardScrollView* ScrollView() const { return _mainScrollView.Get(); }
    FadeScaleEffectHandler* Board() const { return _fadeScaleEffect.Get(); }
    engine::GameObject* LoadingPanel() const { return _loadingPanel.Get(); }
    RacerItem* YourRanking() const { return _yourRanking.Get(); }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<LeaderBoardScrollView> _mainScrollView;
    engine::Ref<FadeScaleEffectHandler> _fadeScaleEffect;
    engine::Ref<engine::GameObject> _loadingPanel;
    engine::Ref<RacerItem> _yourRanking;
};

MENAGERIE_TYPE(LeaderBoardViewController, "game::ui::LeaderBoardViewController", ViewBase)

} // namespace game::ui
