#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/core/Type.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/world/Sprite.h"
#include "game/net/FightModel.h"
#include "game/shop/CharmSlotGamePlay.h"
#include "game/ui/IMatchingInfoView.h"
#include "game/ui/IShopPhaseView.h"
#include "game/ui/ViewBase.h"

namespace game::battle {
class LoseEnergyObj;
}
namespace game::net {
class EnergyHubDetail;
}
namespace game::ui {
class CharmItem;
}

namespace game::shop {

class CharmSlotGamePlay;

// The shop screen "shop_view": the run's hearts, cups, mana and round, the charm bar and the replay button,
// and the ways out of the shop: the fight (energy, confirmations, the request, the versus screen, the start
// of playback), the replay of the last fight and the way home. It plays the shop music, the low-health
// warning and the time-warp splash.
class ShopViewController : public game::ui::ViewBase, public game::ui::IShopPhaseView {
public:
    engine::Task<> ReloadView(bool recall) override;

    void OnFight();
    void UseEnergy();
    void PlayLoadingView();
    void ShowPreFightView(const std::string& hubId);
    void Fight();
    void OnGoHomeClick();
    void LoadSceneGamePlay(const std::string& hubID);
    void OnReplayBattle();
    void ReplayBattle(const std::string& hubId);
    game::ui::CharmItem* GetCharmItem(const std::string& charmId) const;
    void ShowRewindTimeView();
    void HideRewindTimeView();
    void InitHeartIcons();
    void InitCupWonIcons();
    void ShowHeartIcons();
    void ShowScoreIcons();
    void StartBlinkHeart();
    void OnFakeBattle();
    void OnFakeResponse();

    const std::shared_ptr<game::net::FightModel>& FightModel() const { return _fightModel; }
    bool IsLowHealth() const { return _isLowHealth; }
    CharmSlotGamePlay* CharmBar() const { return _charmSlotGamePlay.Get(); }
    engine::GameObject* ReplayButton() const { return _replayBtn.Get(); }
    engine::GameObject* RewindTimeSplash() const { return _rewindTimeAnim.Get(); }
    engine::Transform* HeartGroup() const { return _heartGroup.Get(); }
    engine::Transform* ScoreGroup() const { return _scoreGroup.Get(); }
    engine::ui::Text* ManaText() const { return _coinTxt.Get(); }
    engine::ui::Text* HealthText() const { return _healthTxt.Get(); }
    engine::ui::Text* RoundText() const { return _currentRoundTxt.Get(); }
    engine::ui::Text* CupText() const { return _wonRoundTxt.Get(); }

    static constexpr const char* ViewName = "shop_view";
    static constexpr const char* FakeBattleFile = "fake_battle_tamblet.json";
    static constexpr const char* FakeResponseFile = "fake_battle_tamblet-response.json";
    // Shown when a fight could not be started; the energy it took is given back.
    static constexpr const char* FightFailedTextKey = "shopscreen_fight_failed";
    // A fight refused because the run has ended: the way on is home, to a new match.
    static constexpr const char* RunOverTextKey = "shopscreen_run_over";
    static constexpr float BlinkSeconds = 0.7f;
    static constexpr float LowHealthBlinkDelay = 2;

    struct Parts {
        engine::ui::Text* healthTxt = nullptr;
        engine::ui::Text* coinTxt = nullptr;
        engine::ui::Text* currentRoundTxt = nullptr;
        engine::ui::Text* wonRoundTxt = nullptr;
        engine::GameObject* replayBtn = nullptr;
        engine::Component* matchingInfoView = nullptr;
        CharmSlotGamePlay* charmSlotGamePlay = nullptr;
        engine::GameObject* rewindTimeAnim = nullptr;
        game::battle::LoseEnergyObj* loseEnergyObj = nullptr;
        engine::Transform* goBtnTransform = nullptr;
        game::net::EnergyHubDetail* energyHubDetail = nullptr;
        engine::Transform* heartGroup = nullptr;
        engine::GameObject* heartObject = nullptr;
        std::shared_ptr<engine::world::Sprite> heartEmptySprite;
        std::shared_ptr<engine::world::Sprite> currentHeartSprite;
        engine::Transform* scoreGroup = nullptr;
        engine::GameObject* scoreObject = nullptr;
        std::shared_ptr<engine::world::Sprite> cupEmptySprite;
        std::shared_ptr<engine::world::Sprite> cupWonSprite;
    };
    void SetParts(const Parts& parts);
    void SetMatchingInfoView(engine::Component* view) { _matchingInfoView = view; }
    void SetRewindTimeAnim(engine::GameObject* splash) { _rewindTimeAnim = splash; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Task<void> RequestFight();
    engine::Task<void> GoHome();
    // A fight that could not start: the shop comes back, with its music, the energy and a message.
    void BackToShopAfterFailedFight();
    engine::Routine ShowFightFailure();
    engine::Routine BlinkHeart(engine::Ref<engine::GameObject> heart);
    void FillRow(engine::Transform* group, engine::GameObject* templateObject, int count);
    void ShowRow(engine::Transform* group, int filled, const std::shared_ptr<engine::world::Sprite>& full,
                 const std::shared_ptr<engine::world::Sprite>& empty);
    void ShakeManaLabel();
    void Confirm(const std::string& content, const std::string& description,
                 void (ShopViewController::*yes)());
    static void SetShopMusic();
    std::shared_ptr<game::net::PlayerData> Player() const;

    engine::Ref<engine::ui::Text> _healthTxt;
    engine::Ref<engine::ui::Text> _coinTxt;
    engine::Ref<engine::ui::Text> _currentRoundTxt;
    engine::Ref<engine::ui::Text> _wonRoundTxt;
    engine::Ref<engine::GameObject> _replayBtn;
    engine::Ref<engine::Component> _matchingInfoView;
    engine::Ref<CharmSlotGamePlay> _charmSlotGamePlay;
    engine::Ref<engine::GameObject> _rewindTimeAnim;
    engine::Ref<game::battle::LoseEnergyObj> _loseEnergyObj;
    engine::Ref<engine::Transform> _goBtnTransform;
    engine::Ref<game::net::EnergyHubDetail> _energyHubDetail;
    engine::Ref<engine::Transform> _heartGroup;
    engine::Ref<engine::GameObject> _heartObject;
    std::shared_ptr<engine::world::Sprite> _heartEmptySprite;
    std::shared_ptr<engine::world::Sprite> _currentHeartSprite;
    engine::Ref<engine::Transform> _scoreGroup;
    engine::Ref<engine::GameObject> _scoreObject;
    std::shared_ptr<engine::world::Sprite> _cupEmptySprite;
    std::shared_ptr<engine::world::Sprite> _cupWonSprite;
    std::shared_ptr<game::net::FightModel> _fightModel;
    bool _isLowHealth = false;
    bool _isInitedHeartIcon = false;
    bool _isInitedScoreIcon = false;
    engine::RoutineHandle _blinkRoutine;
    engine::tween::Tween _manaShake;
    // The energy the current fight request took; given back when the request fails.
    bool _energySpent = false;
    // The run came back ended after a failed fight.
    bool _runOver = false;
    // From the press that spent the energy until the fight is handed over or given back: further presses
    // start nothing.
    bool _isFightPending = false;
};

MENAGERIE_TYPE(ShopViewController, "game::shop::ShopViewController", game::ui::ViewBase)

} // namespace game::shop
