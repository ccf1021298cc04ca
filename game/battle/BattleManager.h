#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/core/SceneInstance.h"
#include "game/battle/ActionDetail.h"
#include "game/battle/EventHandler.h"
#include "game/net/FightModel.h"
#include "game/net/PlayerData.h"

namespace game::ui {
class CharmItem;
}

namespace game::battle {

class AttackAction;
class SneakAttackAction;
class DualStrikeAction;
class MoveAction;
class RangeDmgAction;
class StatusAction;
class ResurrectPetAction;
class SweepDeathAction;
class BuffStatAction;
class EquipCharmToPetAction;
class GhostObj;
class ShakeScaleAnim;
class CameraShake;
class LineUpView;
class CharmBagView;
class PetView;
class IShopBoard;
class IShopPhase;

// The playback controller of a fight, one per game scene. It builds both line-ups and charm bags from a
// fight, queues one action per server turn and plays them one at a time, by itself (auto-play) or one per
// press of next step, then opens the round result. Its dispatcher also plays the effects of shop replies:
// outside a fight its look-ups find pets and charms on the shop board instead of the battle board.
class BattleManager : public framework::core::SceneInstance<BattleManager> {
public:
    static constexpr float NormalTimeScale = 0.6f;
    static constexpr float FastTimeScale = 0.4f;

    // The scene's controller's time scale, or 1 when the scene has none.
    static float CurrentTimeScale();

    // The scene's parts, wired by its builder.
    struct Scene {
        LineUpView* myLineUp = nullptr;
        LineUpView* opponentLineUp = nullptr;
        CharmBagView* myCharmBag = nullptr;
        CharmBagView* opponentCharmBag = nullptr;
        engine::GameObject* battleArea = nullptr;
        AttackAction* attackAnim = nullptr;
        SneakAttackAction* sneakAttackAction = nullptr;
        DualStrikeAction* dualStrikeAction = nullptr;
        MoveAction* moveAction = nullptr;
        RangeDmgAction* rangeDmgAnim = nullptr;
        StatusAction* statusAction = nullptr;
        ResurrectPetAction* resurrectPetAction = nullptr;
        SweepDeathAction* sweepDeathAction = nullptr;
        BuffStatAction* buffStatAnim = nullptr;
        EquipCharmToPetAction* equipCharmToPetAction = nullptr;
        GhostObj* ghostObj = nullptr;
        ShakeScaleAnim* shakeScaleAnim = nullptr;
    };
    void SetScene(const Scene& scene);
    // The shop phase's board, for the look-ups outside a fight.
    void SetShopBoard(IShopBoard* shopBoard);
    IShopBoard* ShopBoard() const;
    // What the screens need of the shop phase and the game data (a component of the scene).
    void SetShopPhase(IShopPhase* shopPhase);
    IShopPhase* ShopPhase() const;

    // The controller of the scene, found among the live objects without creating one (a scene without one,
    // such as the main menu, answers none); the instance accessor would make one.
    static BattleManager* FindInScene();

    void InitBattleData(std::shared_ptr<game::net::FightModel> fightModel);
    void NextStep();
    void SetAutoPlay(bool isAuto);
    void SetFastSpeed(bool isFastSpeed);
    void ResetBattleData();
    void FollowControl(std::shared_ptr<ActionDetail> actionDetail);
    void OnCompleteTurn(engine::Object* sender, const EventArgs* args);

    PetView* GetPet(const std::string& petId, int indexTeam);
    game::ui::CharmItem* GetCharm(const std::string& charmId);
    LineUpView* GetLineUp(int fromTeam) const;
    void JumpLineUp(int teamIndex, PetView* ignorePet);
    void RemovePet(const std::string& petId, int teamIndex);
    void ShakeCamera(float percent);
    engine::Vector2 ShakeScaleSender(const std::shared_ptr<ActionDetail>& actionDetail, float startOffsetY);
    void SetBattleResult(std::string result) { _battleResult = std::move(result); }
    void ShowBattleResult();
    // A fight whose turns ran out before the round's end (none at all, or no "EndRound"): the battle screen
    // leaves the board as a result would, a second after the last action.
    void LeaveUnfinishedBattle();
    // The fight's turns hold the round's end, so that its playback can reach the result.
    static bool CanPlayToItsEnd(const game::net::FightModel& fightModel);
    // Logs a figure that a turn names but no line-up holds, once per action.
    void LogMissingPet(const std::string& petId);

    // Analytics of a fight: the round's end when it is set up, and the events of every action it starts.
    void TrackRoundEndEvent(int totalTurn);
    void TrackCombatEvent(const std::shared_ptr<ActionDetail>& actionDetail, int turnNumber);

    bool IsAutoPlay() const { return _isAutoPlay; }
    bool IsFastSpeed() const { return _isFastSpeed; }
    bool IsInBattle() const { return _isInBattle; }
    bool IsReadyStart() const { return _isReadyStart; }
    float TimeScale() const { return _timeScale; }
    bool IsEndBattle() const { return _isEndBattle; }
    // The turns ran out without the round's end; the way off the board has been scheduled.
    bool IsCutShort() const { return _isCutShort; }
    int TurnNumber() const { return _turnNumber; }
    const std::shared_ptr<game::net::FightModel>& LastFightData() const { return _lastFightData; }
    std::shared_ptr<game::net::PlayerData> PlayerData() const;
    const std::shared_ptr<ActionDetail>& CurrentAction() const { return _currentAction; }
    // Actions still queued; none before the first fight.
    size_t QueuedActions() const { return _actions ? _actions->size() : 0; }
    CameraShake* GetCameraShake() const;
    LineUpView* MyLineUp() const;
    LineUpView* OpponentLineUp() const;
    CharmBagView* MyCharmBag() const;
    CharmBagView* OpponentCharmBag() const;
    engine::GameObject* BattleArea() const { return _battleArea.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    void OnStartBattleAction();
    void StartBattle();
    bool CheckPlayGhostEffect();
    void OnCompleteGhostEffect(engine::Object* sender, const EventArgs* args);
    EventHandler CompletionHandler();
    void Dispatch(const std::shared_ptr<ActionDetail>& actionDetail);
    void SkipAction(const std::shared_ptr<ActionDetail>& actionDetail);
    void PlayNextAction();
    void CheckRunOut();

    // The handlers the dispatcher routes to.
    void AttackActionHandler(const std::shared_ptr<ActionDetail>& actionDetail);
    void SneakAttackActionHandler(const std::shared_ptr<ActionDetail>& actionDetail);
    void DualStrikeAttackAction(const std::shared_ptr<ActionDetail>& actionDetail);
    void MoveActionHandler(const std::shared_ptr<ActionDetail>& actionDetail);
    void CloseUpAction(const std::shared_ptr<ActionDetail>& actionDetail);
    void RangeDamageAction(const std::shared_ptr<ActionDetail>& actionDetail);
    void StatusActionHandler(const std::shared_ptr<ActionDetail>& actionDetail);
    void ResurrectPetActionHandler(const std::shared_ptr<ActionDetail>& actionDetail);
    void SweepDeathActionHandler(const std::shared_ptr<ActionDetail>& actionDetail);
    void BuffStatActionHandler(const std::shared_ptr<ActionDetail>& actionDetail);
    void EquipCharmToPetActionHandler(const std::shared_ptr<ActionDetail>& actionDetail);
    void SummonerAction(const std::shared_ptr<ActionDetail>& actionDetail);
    void PreAttackAction(const std::shared_ptr<ActionDetail>& actionDetail);

    engine::Ref<LineUpView> _myLineUp;
    engine::Ref<LineUpView> _opponentLineUp;
    engine::Ref<CharmBagView> _myCharmBag;
    engine::Ref<CharmBagView> _opponentCharmBag;
    engine::Ref<engine::GameObject> _battleArea;
    engine::Ref<AttackAction> _attackAnim;
    engine::Ref<SneakAttackAction> _sneakAttackAction;
    engine::Ref<DualStrikeAction> _dualStrikeAction;
    engine::Ref<MoveAction> _moveAction;
    engine::Ref<RangeDmgAction> _rangeDmgAnim;
    engine::Ref<StatusAction> _statusAction;
    engine::Ref<ResurrectPetAction> _resurrectPetAction;
    engine::Ref<SweepDeathAction> _sweepDeathAction;
    engine::Ref<BuffStatAction> _buffStatAnim;
    engine::Ref<EquipCharmToPetAction> _equipCharmToPetAction;
    engine::Ref<GhostObj> _ghostObj;
    engine::Ref<ShakeScaleAnim> _shakeScaleAnim;
    engine::Ref<IShopBoard> _shopBoard;
    engine::Ref<IShopPhase> _shopPhase;

    engine::Ref<CameraShake> _cameraShake;
    std::shared_ptr<std::deque<std::shared_ptr<ActionDetail>>> _actions;
    std::shared_ptr<ActionDetail> _currentAction;
    bool _isAutoPlay = false;
    bool _isFastSpeed = false;
    bool _isReadyStart = false;
    bool _isInBattle = false;
    float _timeScale = 1;
    std::string _battleResult;
    std::shared_ptr<game::net::FightModel> _lastFightData;
    int _turnNumber = 0;
    bool _isEndBattle = false;
    bool _isCutShort = false;
    // A next step asked for while one is being played (an action skipped or done at once) is played by the
    // loop of the outer call, not by a deeper one: a long run of such turns must not grow the stack.
    bool _isStepping = false;
    bool _stepAgain = false;
    engine::Event<>::Token _startMoveToken = 0;
    engine::Ref<LineUpView> _subscribedLineUp;
    // Pet ids already reported missing for the action being played.
    std::vector<std::string> _reportedMissing;
};

MENAGERIE_TYPE(BattleManager, "game::battle::BattleManager", engine::Component)

} // namespace game::battle
