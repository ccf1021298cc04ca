#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/PetInResultView.h"
#include "game/net/CharmModel.h"
#include "game/net/FightModel.h"
#include "game/ui/CharmItem.h"

namespace game::battle {

// What the champion and eliminated summaries share: the run's final cups, round and health, a line-up of
// pet cards, the gold, the reward charm, the rank icon, the fade-in, and the one way out, home to the main
// menu through the transition bar after the player has been refreshed.
class MatchSummaryView : public engine::Component {
public:
    // The way home; bound to the summary's home button. A second press while it runs does nothing.
    void OnGoHomeClick();
    void CreateLineUp(const game::net::ModelList<game::net::Models::PetModel>& lstPets);
    void ShowRewards(const std::vector<std::shared_ptr<game::net::CharmModel>>& charmModels);
    engine::tween::Tween FadeIn();
    bool IsFading() const { return _isFading; }
    bool IsGoingHome() const { return _isGoingHome; }

    // Scene set-up.
    struct Parts {
        engine::ui::Text* currentCupTxt = nullptr;
        engine::ui::Text* maxCupTxt = nullptr;
        engine::ui::Text* currentRound = nullptr;
        engine::ui::Text* currentHealth = nullptr;
        engine::Transform* lineUpTrans = nullptr;
        PetInResultView* petViewTemplate = nullptr;
        float offsetX = 0;
        engine::ui::CanvasGroup* canvasGroup = nullptr;
        float fadeTime = 1;
        engine::ui::Text* goldReward = nullptr;
        game::ui::CharmItem* charmItemTemplate = nullptr;
        engine::Transform* rewardGroupRect = nullptr;
        engine::ui::Image* scoreRankImage = nullptr;
    };
    void SetSummaryParts(const Parts& parts);
    const std::vector<engine::Ref<PetInResultView>>& Cards() const { return _cards; }
    const std::vector<engine::Ref<game::ui::CharmItem>>& RewardItems() const { return _lstRewardItems; }
    engine::ui::Image* ScoreRankImage() const { return _scoreRankImage.Get(); }
    engine::ui::Text* GoldText() const { return _goldReward.Get(); }
    engine::ui::Text* CupText() const { return _currentCupTxt.Get(); }
    engine::ui::Text* MaxCupText() const { return _maxCupTxt.Get(); }
    engine::ui::Text* RoundText() const { return _currentRound.Get(); }
    engine::ui::Text* HealthText() const { return _currentHealth.Get(); }
    engine::ui::CanvasGroup* Group() const { return _canvasGroup.Get(); }

    void OnEnable() override;
    void Reflect(engine::Visitor& visitor) override;

protected:
    // The cups, round and health, the gold, the reward charm and the rank icon of the run's last fight.
    void SetCommonData(const game::net::FightModel& fightModel);
    // Runs first in each showing (the champion's effect).
    virtual void OnAppear() {}
    virtual bool FlipCards() const = 0;

private:
    engine::Task<> GoHome();

    engine::Ref<engine::ui::Text> _currentCupTxt;
    engine::Ref<engine::ui::Text> _maxCupTxt;
    engine::Ref<engine::ui::Text> _currentRound;
    engine::Ref<engine::ui::Text> _currentHealth;
    engine::Ref<engine::Transform> _lineUpTrans;
    engine::Ref<PetInResultView> _petViewTemplate;
    float _offsetX = 0;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    float _fadeTime = 1;
    engine::Ref<engine::ui::Text> _goldReward;
    engine::Ref<game::ui::CharmItem> _charmItemTemplate;
    engine::Ref<engine::Transform> _rewardGroupRect;
    engine::Ref<engine::ui::Image> _scoreRankImage;
    bool _isFading = false;
    bool _isGoingHome = false;
    std::vector<engine::Ref<game::ui::CharmItem>> _lstRewardItems;
    std::vector<engine::Ref<PetInResultView>> _cards;
    engine::tween::Tween _fade;
};

MENAGERIE_TYPE(MatchSummaryView, "game::battle::MatchSummaryView", engine::Component)

} // namespace game::battle
