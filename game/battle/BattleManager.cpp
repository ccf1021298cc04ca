/*
 * Plays a finished fight back as a queue of actions, one at a time. InitBattleData fills the
 * line-ups, charm bags and queue; when the opponent's line-up reports the end of its start move,
 * StartBattle follows a second later. NextStep takes an action, FollowControl and Dispatch hand it
 * to its component, and the component's callback reaches OnCompleteTurn, which steps on in auto
 * play or waits for a press. An EndRound action leads to the result, while a queue that runs dry
 * without one leads to LeaveUnfinishedBattle. ResetBattleData clears the playback flags between
 * fights.
 */
#include "game/battle/BattleManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"
#include "framework/core/ServiceLocator.h"
#include "game/battle/AttackAction.h"
#include "game/battle/BattleAnalytics.h"
#include "game/battle/BattleEffects.h"
#include "game/battle/BattleViewController.h"
#include "game/battle/BuffStatAction.h"
#include "game/battle/CameraShake.h"
#include "game/battle/CharmBagView.h"
#include "game/battle/DualStrikeAction.h"
#include "game/battle/EquipCharmToPetAction.h"
#include "game/battle/GhostObj.h"
#include "game/battle/IShopBoard.h"
#include "game/battle/IShopPhase.h"
#include "game/battle/LineUpView.h"
#include "game/battle/MoveAction.h"
#include "game/battle/PetView.h"
#include "game/battle/RangeDmgAction.h"
#include "game/battle/ResurrectPetAction.h"
#include "game/battle/ShakeScaleAnim.h"
#include "game/battle/SneakAttackAction.h"
#include "game/battle/StatusAction.h"
#include "game/battle/SweepDeathAction.h"
#include "game/net/PlayerManager.h"
#include "game/ui/CharmItem.h"
#include "game/ui/GameConstant.h"
#include "game/ui/ViewManager.h"

namespace game::battle {

using game::net::Models::TurnMember;
using game::shop::GameplayModel::PetModel;
using game::ui::GameConstant;

namespace {
void SetNextStepSprite(bool isPlaying) {
    if (game::ui::ViewManager* views = game::ui::ViewManager::Instance()) {
        views->SetNextStepSprite(isPlaying);
    }
}

// Null entries are dropped and the rest keep their order; a side without formations gives an empty
// list, so the line-up can be initialised either way.
std::vector<std::shared_ptr<PetModel>>
ModelsOf(const std::shared_ptr<game::net::Models::CombatantData>& side) {
    std::vector<std::shared_ptr<PetModel>> models;
    if (side && side->Formations) {
        for (const auto& pet : *side->Formations) {
            if (pet) {
                models.push_back(std::make_shared<PetModel>(pet, false));
            }
        }
    }
    return models;
}

// A missing member and a member without an id both become the empty string, which lets callers
// look up and log without a null check.
std::string IdOf(const std::shared_ptr<TurnMember>& member) {
    return member ? member->PetId.value_or("") : "";
}
} // namespace

// Gives 1 when no battle controller exists, so timings multiplied by it stay unchanged.
float BattleManager::CurrentTimeScale() {
    BattleManager* battle = Instance();
    return battle ? battle->_timeScale : 1.0f;
}

// Has to run before Start, because Start subscribes to the opponent line-up it finds at that
// moment. A line-up assigned later would not trigger the start of the fight.
void BattleManager::SetScene(const Scene& s) {
    _myLineUp = s.myLineUp;
    _opponentLineUp = s.opponentLineUp;
    _myCharmBag = s.myCharmBag;
    _opponentCharmBag = s.opponentCharmBag;
    _battleArea = s.battleArea;
    _attackAnim = s.attackAnim;
    _sneakAttackAction = s.sneakAttackAction;
    _dualStrikeAction = s.dualStrikeAction;
    _moveAction = s.moveAction;
    _rangeDmgAnim = s.rangeDmgAnim;
    _statusAction = s.statusAction;
    _resurrectPetAction = s.resurrectPetAction;
    _sweepDeathAction = s.sweepDeathAction;
    _buffStatAnim = s.buffStatAnim;
    _equipCharmToPetAction = s.equipCharmToPetAction;
    _ghostObj = s.ghostObj;
    _shakeScaleAnim = s.shakeScaleAnim;
}

void BattleManager::SetShopBoard(IShopBoard* shopBoard) {
    _shopBoard = shopBoard;
}

IShopBoard* BattleManager::ShopBoard() const {
    return _shopBoard.Get();
}

void BattleManager::SetShopPhase(IShopPhase* shopPhase) {
    _shopPhase = shopPhase;
}

IShopPhase* BattleManager::ShopPhase() const {
    return _shopPhase.Get();
}

BattleManager* BattleManager::FindInScene() {
    // The runtime is checked first, so a call made while none exists gets null instead of
    // searching for objects.
    if (!engine::Runtime::TryGet()) {
        return nullptr;
    }
    auto found = engine::FindObjectsOfType<BattleManager>();
    return found.empty() ? nullptr : found.front();
}

CameraShake* BattleManager::GetCameraShake() const {
    return _cameraShake.Get();
}
LineUpView* BattleManager::MyLineUp() const {
    return _myLineUp.Get();
}
LineUpView* BattleManager::OpponentLineUp() const {
    return _opponentLineUp.Get();
}
CharmBagView* BattleManager::MyCharmBag() const {
    return _myCharmBag.Get();
}
CharmBagView* BattleManager::OpponentCharmBag() const {
    return _opponentCharmBag.Get();
}

std::shared_ptr<game::net::PlayerData> BattleManager::PlayerData() const {
    auto* players = framework::core::ServiceLocator::Get<game::net::PlayerManager>("default");
    return players ? players->PlayerNetwork() : nullptr;
}

void BattleManager::Awake() {
    SceneInstance::Awake();
    // These strings are the keys that the Invoke and CancelInvoke calls below use. Renaming one
    // means changing it in both places.
    BindInvoke("StartBattle", &BattleManager::StartBattle);
    BindInvoke("NextStep", &BattleManager::NextStep);
    BindInvoke("ShowBattleResult", &BattleManager::ShowBattleResult);
    BindInvoke("LeaveUnfinishedBattle", &BattleManager::LeaveUnfinishedBattle);
}

void BattleManager::Start() {
    if (engine::world::Camera* camera = engine::world::Camera::Main()) {
        _cameraShake = camera->GetComponent<CameraShake>();
        // The shake may sit on the camera object itself or on a child of it; the child is searched
        // only when the camera has none.
        if (!_cameraShake) {
            _cameraShake = camera->GetComponentInChildren<CameraShake>();
        }
    }
    if (LineUpView* opponent = _opponentLineUp.Get()) {
        // The callback holds a Ref and tests it on each call, so an event that comes after the
        // controller is gone does nothing.
        engine::Ref<BattleManager> self(this);
        _startMoveToken = opponent->OnStartMoveComplete.Subscribe([self] {
            if (self) {
                self->OnStartBattleAction();
            }
        });
        // The token belongs to this line-up. OnDestroy unsubscribes from the one remembered here,
        // since SetScene may have replaced _opponentLineUp in the meantime.
        _subscribedLineUp = opponent;
    }
}

void BattleManager::OnDestroy() {
    if (LineUpView* lineUp = _subscribedLineUp.Get()) {
        lineUp->OnStartMoveComplete.Unsubscribe(_startMoveToken);
    }
    SceneInstance::OnDestroy();
}

// Loads a fight but starts nothing: play waits for OnStartBattleAction. A null fight leaves the
// state untouched. The turn counter, the current action and the ready and end flags are not
// cleared here, so ResetBattleData has to run between two fights.
void BattleManager::InitBattleData(std::shared_ptr<game::net::FightModel> fightModel) {
    if (!fightModel) {
        engine::Log::Error("A fight without data cannot be played");
        return;
    }
    _lastFightData = fightModel;
    auto own = ModelsOf(fightModel->Player);
    auto opponent = ModelsOf(fightModel->Opponent);
    // From here on GetPet and GetCharm search the line-ups and charm bags instead of the shop
    // board.
    _isInBattle = true;
    if (_battleArea) {
        _battleArea->SetActive(true);
    }
    if (_myLineUp) {
        _myLineUp->InitData(own, false);
    }
    if (_opponentLineUp) {
        _opponentLineUp->InitData(opponent, true);
    }
    if (_myCharmBag) {
        _myCharmBag->SetData(fightModel->Player ? fightModel->Player->Charms : nullptr);
    }
    if (_opponentCharmBag) {
        _opponentCharmBag->SetData(fightModel->Opponent ? fightModel->Opponent->Charms : nullptr);
    }
    // Null turns are left out, so the count given to the tracking below covers playable turns:
    // five turns with one null count as 4.
    auto actions = std::make_shared<std::deque<std::shared_ptr<ActionDetail>>>();
    if (fightModel->Battle && fightModel->Battle->Turns) {
        for (const auto& turn : *fightModel->Battle->Turns) {
            if (turn) {
                actions->push_back(std::make_shared<ActionDetail>(*turn));
            }
        }
    }
    // Must be set before TrackRoundEndEvent, which reads _battleResult.
    _battleResult = fightModel->Battle ? fightModel->Battle->Result.value_or("") : "";
    _actions = std::move(actions);
    TrackRoundEndEvent(static_cast<int>(_actions->size()));
    _timeScale = _isFastSpeed ? FastTimeScale : NormalTimeScale;
}

void BattleManager::OnStartBattleAction() {
    // Until this is set PlayNextAction ignores each request, so a press during the walk does not
    // start the fight.
    _isReadyStart = true;
    Invoke("StartBattle", 1);
}

void BattleManager::StartBattle() {
    if (_isAutoPlay) {
        NextStep();
    }
    CheckRunOut(); // a fight without a single turn, in step mode too
}

// Plays the next action, and loops instead of recursing when that action ends at once. An action
// such as CloseUp completes inside PlayNextAction, and in auto play without a wait OnCompleteTurn
// calls NextStep again. That inner call only sets _stepAgain and returns. For three such actions
// in a row the loop runs four times: three actions, then the empty queue.
void BattleManager::NextStep() {
    if (_isStepping) {
        _stepAgain = true;
        return;
    }
    engine::Ref<BattleManager> self(this);
    _isStepping = true;
    struct Done {
        engine::Ref<BattleManager>& self;
        // Clears the flag on every way out, an exception included; a flag left set would turn all
        // later steps into mere requests. The Ref is tested because the action just played may
        // have destroyed the controller.
        ~Done() {
            if (self) {
                self->_isStepping = false;
            }
        }
    } done{self};
    do {
        _stepAgain = false;
        PlayNextAction();
    } while (self && _stepAgain);
}

// Starts an action only if the fight is ready, the queue holds one and nothing is still running.
// Otherwise the call has no effect beyond the run-out check, which is why NextStep can be called
// at a moment when no step is due.
void BattleManager::PlayNextAction() {
    if (!_actions || !_isReadyStart) {
        return;
    }
    if (_actions->empty()) {
        CheckRunOut();
        return;
    }
    // A PreAttack may be cut off by the next step. In step mode its animation loops, so waiting
    // for it to complete would block the fight.
    if (_currentAction && !_currentAction->IsComplete() && _currentAction->ActionType != "PreAttack") {
        return;
    }
    SetNextStepSprite(true);
    _currentAction = _actions->front();
    _actions->pop_front();
    ++_turnNumber;
    // LogMissingPet and GetCharm report an id once per list, so clearing it here allows one report
    // per action.
    _reportedMissing.clear();
    TrackCombatEvent(_currentAction, _turnNumber);
    // When a ghost starts, the action is held back and OnCompleteGhostEffect starts it later. When
    // none does, it starts now.
    if (!CheckPlayGhostEffect()) {
        FollowControl(_currentAction);
    }
}

// Shows a ghost before an action whose sender is already dead, and returns true only if the ghost
// has taken over the start of that action. A Dmg action sent by a pet of team 1 with 0 health left
// gets one. Attack actions do not, and neither do senders of team 3, which ShakeScaleSender looks
// up as charms rather than figures.
bool BattleManager::CheckPlayGhostEffect() {
    const auto& action = _currentAction;
    const auto& sender = action ? action->Sender : nullptr;
    if (!sender || action->ActionType == "Attack" || sender->TeamIndex == 3 ||
        !(sender->RemainingHealth <= 0 || sender->IsDead)) {
        return false;
    }
    PetView* figure = GetPet(IdOf(sender), sender->TeamIndex);
    if (!figure || !_ghostObj) {
        return false;
    }
    engine::GameObject* object = BattleEffects::Take(GameConstant::P_GHOST_EFFECT, _ghostObj->GetGameObject(),
                                                     figure->GetTransform()->Position());
    auto* ghost = object ? object->GetComponent<GhostObj>() : nullptr;
    // Returning false makes the caller start the action directly; returning true without a ghost
    // would leave nobody to start it.
    if (!ghost) {
        return false;
    }
    engine::Ref<BattleManager> self(this);
    ghost->SetValue(figure->MainSprite(), [self](engine::Object* sender, const EventArgs* args) {
        if (self) {
            self->OnCompleteGhostEffect(sender, args);
        }
    });
    return true;
}

void BattleManager::OnCompleteGhostEffect(engine::Object*, const EventArgs*) {
    // If the fight was reset while the ghost played, _currentAction is null and FollowControl
    // returns at once.
    FollowControl(_currentAction);
}

// Builds the callback that action components receive. They report the end of an action through it,
// and OnCompleteTurn then decides what follows.
EventHandler BattleManager::CompletionHandler() {
    engine::Ref<BattleManager> self(this);
    return [self](engine::Object* sender, const EventArgs* args) {
        if (self) {
            self->OnCompleteTurn(sender, args);
        }
    };
}

// The common end of an action, reached from component callbacks and from handlers that finish at
// once. The action should be marked complete before this runs, because auto play steps on only
// from a completed one. Callbacks that arrive after a reset, or from an action played outside a
// fight, stop at the first check.
void BattleManager::OnCompleteTurn(engine::Object*, const EventArgs*) {
    if (!_isInBattle) {
        return;
    }
    SetNextStepSprite(false);
    if (_isAutoPlay && _currentAction && _currentAction->IsComplete()) {
        if (_currentAction->TimeToWait > 0) {
            // The scale multiplies the delay, so a smaller scale means a faster fight: a wait of 2
            // at a scale of 0.5 becomes 1.
            Invoke("NextStep", _currentAction->TimeToWait * _timeScale);
        } else {
            NextStep();
        }
    } else {
        CheckRunOut(); // in step mode no press would ever come for the last action
    }
}

// Detects a queue that is empty although no EndRound was dispatched, and schedules the way out. It
// is called from several places, so _isCutShort makes sure that the warning and the exit happen
// once per fight.
void BattleManager::CheckRunOut() {
    if (!_isInBattle || !_isReadyStart || _isEndBattle || _isCutShort || !_actions || !_actions->empty()) {
        return;
    }
    // A running pre-attack never ends by itself in step mode; it holds nothing back.
    if (_currentAction && !_currentAction->IsComplete() && _currentAction->ActionType != "PreAttack") {
        return;
    }
    _isCutShort = true;
    engine::Log::Warning("The fight's turns ran out before the round's end");
    Invoke("LeaveUnfinishedBattle", 1);
}

// Looks for an EndRound turn anywhere in the list, since that is the action that leads to the
// result. A missing battle, a missing list and an empty list all give false.
bool BattleManager::CanPlayToItsEnd(const game::net::FightModel& fightModel) {
    if (!fightModel.Battle || !fightModel.Battle->Turns) {
        return false;
    }
    const auto& turns = *fightModel.Battle->Turns;
    return std::any_of(turns.begin(), turns.end(),
                       [](const auto& turn) { return turn && turn->ActionType == "EndRound"; });
}

// Switching on steps at once, which has no effect while an action other than a PreAttack is
// running. Switching off is noticed at the next OnCompleteTurn; a NextStep already scheduled still
// plays one action.
void BattleManager::SetAutoPlay(bool isAuto) {
    _isAutoPlay = isAuto;
    if (isAuto) {
        NextStep();
    }
}

// Waits that are already scheduled keep their old delay. The choice is stored in _isFastSpeed so
// that InitBattleData applies it to the next fight as well.
void BattleManager::SetFastSpeed(bool isFastSpeed) {
    _isFastSpeed = isFastSpeed;
    _timeScale = isFastSpeed ? FastTimeScale : NormalTimeScale;
}

// Returns the controller to the state before a fight. _lastFightData is kept, so the developer
// report can still write the fight after it was left. Turns remaining in _actions are not played,
// because PlayNextAction needs _isReadyStart.
void BattleManager::ResetBattleData() {
    if (_battleArea) {
        _battleArea->SetActive(false);
    }
    for (LineUpView* lineUp : {_myLineUp.Get(), _opponentLineUp.Get()}) {
        if (lineUp) {
            lineUp->ResetData();
        }
    }
    for (CharmBagView* bag : {_myCharmBag.Get(), _opponentCharmBag.Get()}) {
        if (bag) {
            bag->ResetData();
        }
    }
    // The round's result belongs to the fight that is being left.
    CancelInvoke("ShowBattleResult");
    CancelInvoke("LeaveUnfinishedBattle");
    _currentAction = nullptr;
    _isEndBattle = false;
    _isCutShort = false;
    _isReadyStart = false;
    _isInBattle = false;
    _turnNumber = 0;
}

void BattleManager::FollowControl(std::shared_ptr<ActionDetail> actionDetail) {
    if (!actionDetail) {
        return;
    }
    // Outside a fight PlayNextAction does not run, so the list of reported ids is emptied here
    // instead.
    if (!_isInBattle) {
        _reportedMissing.clear();
    }
    try {
        Dispatch(actionDetail);
    } catch (const std::exception& e) {
        // A failed start must not hold the playback: the action counts as played.
        engine::Log::Exception(e);
        // An action that completed before it threw is left alone, so its end is not reported a
        // second time.
        if (!actionDetail->IsComplete()) {
            actionDetail->Completed();
            OnCompleteTurn(this, nullptr);
        }
    }
}

// Steps on directly instead of through OnCompleteTurn. In step mode one press therefore passes
// over the empty action and plays the one behind it, and the action's TimeToWait is not used.
void BattleManager::SkipAction(const std::shared_ptr<ActionDetail>& actionDetail) {
    engine::Log::Error(actionDetail->ActionType + " action cant found receipents");
    actionDetail->Completed();
    if (_isInBattle) {
        NextStep();
    }
}

// Chooses the handler by the action's type name. The playback depends on each branch leading to a
// completed action and a call that moves on, either at once or through the component's callback.
// EndRound is the exception, as it ends the fight.
void BattleManager::Dispatch(const std::shared_ptr<ActionDetail>& action) {
    const std::string& type = action->ActionType;
    // Tested before the recipients, since ending the round needs none. The action is not marked
    // complete here, which keeps PlayNextAction from starting turns queued behind it.
    if (type == "EndRound") {
        _isEndBattle = true;
        Invoke("ShowBattleResult", 1);
        return;
    }
    if (!action->HasRecipients()) {
        SkipAction(action);
        return;
    }
    if (type == "Attack") {
        AttackActionHandler(action);
    } else if (type == "SneakAttack") {
        SneakAttackActionHandler(action);
    } else if (type == "DualStrike") {
        DualStrikeAttackAction(action);
    } else if (type == "Move") {
        MoveActionHandler(action);
    } else if (type == "CloseUp") {
        CloseUpAction(action);
    } else if (type == "Dmg") {
        RangeDamageAction(action);
    } else if (type == "Status") {
        StatusActionHandler(action);
    } else if (type == "ResurrectPet") {
        ResurrectPetActionHandler(action);
    } else if (type == "SweepDeath") {
        SweepDeathActionHandler(action);
    } else if (type == "BuffStat") {
        BuffStatActionHandler(action);
    } else if (type == "EquipCharmToPet") {
        EquipCharmToPetActionHandler(action);
    } else if (type == "Summon") {
        SummonerAction(action);
    } else if (type == "PreAttack") {
        PreAttackAction(action);
    } else {
        engine::Log::Error("Not found action type = " + type);
        // An unknown type counts as played, so one unfamiliar turn does not stop the rest of the
        // fight.
        action->Completed();
        OnCompleteTurn(this, nullptr);
    }
}

namespace {
// A scene without the component for an action still moves on: the action counts as played.
template <class C> C* Require(const engine::Ref<C>& component, const char* what) {
    if (!component) {
        // FollowControl catches this, completes the action and moves on.
        throw std::runtime_error(std::string("The battle has no ") + what);
    }
    return component.Get();
}
} // namespace

void BattleManager::AttackActionHandler(const std::shared_ptr<ActionDetail>& action) {
    Require(_attackAnim, "attack action")->PlayAnim(action, CompletionHandler());
}

void BattleManager::SneakAttackActionHandler(const std::shared_ptr<ActionDetail>& action) {
    Require(_sneakAttackAction, "sneak attack action")->PlayAnim(action, CompletionHandler());
}

void BattleManager::DualStrikeAttackAction(const std::shared_ptr<ActionDetail>& action) {
    Require(_dualStrikeAction, "dual strike action")->PlayAnim(action, CompletionHandler());
}

// The turn does not end with the move animation. Its callback goes on to CloseUpAction, which puts
// the recipients in their new places and then reports the end.
void BattleManager::MoveActionHandler(const std::shared_ptr<ActionDetail>& action) {
    engine::Ref<BattleManager> self(this);
    Require(_moveAction, "move action")->PlayAnim(action, [self](std::shared_ptr<ActionDetail> moved) {
        if (self) {
            self->CloseUpAction(moved);
        }
    });
}

// Gives the recipients their new formation index and sends them to the matching place. The index
// has to be set first, because the way back is asked for right after it. A recipient without a
// figure is logged and skipped, and the others still move. The turn is reported as done without
// waiting for a callback from the figures.
void BattleManager::CloseUpAction(const std::shared_ptr<ActionDetail>& action) {
    if (action->Recipients) {
        for (const auto& member : *action->Recipients) {
            if (!member) {
                continue;
            }
            LineUpView* lineUp = GetLineUp(member->TeamIndex);
            PetView* view = lineUp ? lineUp->GetPetView(IdOf(member)) : nullptr;
            if (!view) {
                LogMissingPet(IdOf(member));
                continue;
            }
            view->SetIndexView(member->FormationOrder);
            view->BackToTeamLocation();
        }
    }
    action->Completed();
    OnCompleteTurn(this, nullptr);
}

void BattleManager::RangeDamageAction(const std::shared_ptr<ActionDetail>& action) {
    Require(_rangeDmgAnim, "ranged damage action")->PlayAnim(action, CompletionHandler());
}

void BattleManager::StatusActionHandler(const std::shared_ptr<ActionDetail>& action) {
    Require(_statusAction, "status action")->PlayAnim(action, CompletionHandler());
}

void BattleManager::ResurrectPetActionHandler(const std::shared_ptr<ActionDetail>& action) {
    Require(_resurrectPetAction, "resurrection action")->PlayAnim(action, CompletionHandler());
}

void BattleManager::SweepDeathActionHandler(const std::shared_ptr<ActionDetail>& action) {
    Require(_sweepDeathAction, "sweep action")->PlayAnim(action, CompletionHandler());
}

void BattleManager::BuffStatActionHandler(const std::shared_ptr<ActionDetail>& action) {
    BuffStatAction* buff = Require(_buffStatAnim, "buff action");
    if (_isInBattle) {
        buff->BuffForBattle(action, CompletionHandler());
    } else {
        // No callback is passed for the shop, as there is no queue to move on.
        buff->BuffForShop(action, nullptr);
    }
}

void BattleManager::EquipCharmToPetActionHandler(const std::shared_ptr<ActionDetail>& action) {
    Require(_equipCharmToPetAction, "charm action")->PlayAnim(action, CompletionHandler());
}

// Adds the summoned pets in ascending formation order: recipients with orders 2, 0 and 1 are added
// as 0, 1, 2. The stable sort keeps the given sequence for equal orders. It works on a copy, so
// the action's own recipient list stays as it was. Dispatch has already turned away actions
// without recipients, which is why the list is read here without a null check.
void BattleManager::SummonerAction(const std::shared_ptr<ActionDetail>& action) {
    std::vector<std::shared_ptr<TurnMember>> members;
    for (const auto& member : *action->Recipients) {
        if (member) {
            members.push_back(member);
        }
    }
    std::stable_sort(members.begin(), members.end(),
                     [](const auto& a, const auto& b) { return a->FormationOrder < b->FormationOrder; });
    for (const auto& member : members) {
        if (!member->SummonPet) {
            engine::Log::Error("Summon action has no pet to summon for " + IdOf(member));
            continue;
        }
        if (LineUpView* lineUp = GetLineUp(member->TeamIndex)) {
            lineUp->AddPet(std::make_shared<PetModel>(member->SummonPet, true));
        }
    }
    BattleEffects::PlayAudio("effect_summon");
    action->Completed();
    OnCompleteTurn(this, nullptr);
}

void BattleManager::PreAttackAction(const std::shared_ptr<ActionDetail>& action) {
    const auto& sender = action->Sender;
    const auto target = action->FirstRecipient();
    PetView* pet1 = sender ? GetPet(IdOf(sender), sender->TeamIndex) : nullptr;
    PetView* pet2 = target ? GetPet(IdOf(target), target->TeamIndex) : nullptr;
    // In step mode the wind-up repeats until the player presses for the attack; in auto play it
    // runs once and its end brings the next action.
    bool isLoop = !_isAutoPlay;
    if (!pet1) {
        // Nothing to wind up: the attack that follows plays at once.
        action->Completed();
        OnCompleteTurn(this, nullptr);
        return;
    }
    // Only the sender's figure carries the completion callback. If the target had it too, one
    // action would report its end twice.
    pet1->PlayAvatarPreAttackAnim(CompletionHandler(), action, isLoop);
    if (pet2) {
        pet2->PlayAvatarPreAttackAnim(nullptr, action, isLoop);
    }
}

// Logs an id once until the list is cleared, since one action may look up the same pet several
// times.
void BattleManager::LogMissingPet(const std::string& petId) {
    if (std::find(_reportedMissing.begin(), _reportedMissing.end(), petId) != _reportedMissing.end()) {
        return;
    }
    _reportedMissing.push_back(petId);
    engine::Log::Error("Khong tim thay pet co id la: " + petId);
}

// Finds a figure on the shop board outside a fight, where the team index plays no part, and in the
// team's line-up during one. A failed look-up, an exception included, is logged and gives null, so
// callers need only a null check.
PetView* BattleManager::GetPet(const std::string& petId, int indexTeam) {
    PetView* view = nullptr;
    try {
        if (!_isInBattle) {
            view = _shopBoard ? _shopBoard->GetLineUpPet(petId) : nullptr;
        } else if (LineUpView* lineUp = GetLineUp(indexTeam)) {
            view = lineUp->GetPetView(petId);
        }
    } catch (const std::exception& e) {
        LogMissingPet(petId);
        engine::Log::Exception(e);
        return nullptr;
    }
    if (!view) {
        LogMissingPet(petId);
    }
    return view;
}

game::ui::CharmItem* BattleManager::GetCharm(const std::string& charmId) {
    try {
        if (!_isInBattle) {
            return _shopBoard ? _shopBoard->GetCharmItem(charmId) : nullptr;
        }
        // The player's own bag is searched first, so its item wins if both bags hold the same id.
        game::ui::CharmItem* item = _myCharmBag ? _myCharmBag->GetCharm(charmId) : nullptr;
        if (!item && _opponentCharmBag) {
            item = _opponentCharmBag->GetCharm(charmId);
        }
        if (!item) {
            // The prefix keeps charms and pets apart in the shared list: a missing pet 7 is stored
            // as "7" and a missing charm 7 as "charm:7", so both get logged.
            const std::string key = "charm:" + charmId;
            if (std::find(_reportedMissing.begin(), _reportedMissing.end(), key) == _reportedMissing.end()) {
                _reportedMissing.push_back(key);
                engine::Log::Error("Khong tim thay charm co id la: " + charmId);
            }
        }
        return item;
    } catch (const std::exception& e) {
        engine::Log::Error("Khong tim thay charmId co id la: " + charmId);
        engine::Log::Exception(e);
        return nullptr;
    }
}

LineUpView* BattleManager::GetLineUp(int fromTeam) const {
    // Any index other than 0 means the opponent's line-up.
    return fromTeam == 0 ? _myLineUp.Get() : _opponentLineUp.Get();
}

void BattleManager::JumpLineUp(int teamIndex, PetView* ignorePet) {
    if (LineUpView* lineUp = GetLineUp(teamIndex)) {
        lineUp->JumpAllTeam(ignorePet);
    }
}

void BattleManager::RemovePet(const std::string& petId, int teamIndex) {
    if (LineUpView* lineUp = GetLineUp(teamIndex)) {
        lineUp->RemovePet(petId);
    }
}

void BattleManager::ShakeCamera(float percent) {
    if (_cameraShake) {
        _cameraShake->Shake(percent);
    }
}

// Shakes the sender and returns the point from which its throw starts. For a figure the avatar is
// shaken but the position comes from the figure's own transform. A sender at (2, 1) with an offset
// of 0.5 gives (2, 1.5). Without a sender the result is (0, 0).
engine::Vector2 BattleManager::ShakeScaleSender(const std::shared_ptr<ActionDetail>& actionDetail,
                                                float startOffsetY) {
    const auto& sender = actionDetail ? actionDetail->Sender : nullptr;
    if (!sender) {
        return {0, 0};
    }
    engine::Transform* shaken = nullptr;
    engine::Transform* at = nullptr;
    // Team 3 marks a charm, so the id is looked up in the bags instead of a line-up.
    if (sender->TeamIndex == 3) {
        if (game::ui::CharmItem* item = GetCharm(IdOf(sender))) {
            shaken = at = item->GetTransform();
        }
    } else if (PetView* figure = GetPet(IdOf(sender), sender->TeamIndex)) {
        shaken = figure->MainAvatarTrans();
        at = figure->GetTransform();
    }
    if (!at) {
        // The look-up has reported it; the throw starts from the middle, as without a sender.
        return {0, 0};
    }
    if (_shakeScaleAnim && shaken) {
        _shakeScaleAnim->Play(shaken);
    }
    engine::Vector3 position = at->Position();
    return {position.x, position.y + startOffsetY};
}

void BattleManager::ShowBattleResult() {
    if (game::ui::ViewManager* views = game::ui::ViewManager::Instance()) {
        views->ShowBattleResult(_lastFightData);
    }
}

void BattleManager::LeaveUnfinishedBattle() {
    game::ui::ViewManager* views = game::ui::ViewManager::Instance();
    // Without a view manager or an existing battle view nothing happens.
    if (auto* battleView = views ? views->GetViewByName<BattleViewController>("battle_view") : nullptr) {
        battleView->OnUnfinishedFight();
    }
}

// Called while the fight is being loaded: the turns and the result are known before the first
// action plays.
void BattleManager::TrackRoundEndEvent(int totalTurn) {
    BattleAnalytics::TrackRoundEnd(totalTurn, _battleResult);
}

void BattleManager::TrackCombatEvent(const std::shared_ptr<ActionDetail>& actionDetail, int turnNumber) {
    if (actionDetail) {
        BattleAnalytics::TrackCombat(*this, *actionDetail, turnNumber);
    }
}

// Covers the same references that SetScene assigns. The playback state, the camera shake and the
// shop references are not visited; they are set at run time.
void BattleManager::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_myLineUp", _myLineUp);
    visitor.Field("_opponentLineUp", _opponentLineUp);
    visitor.Field("_myCharmBag", _myCharmBag);
    visitor.Field("_opponentCharmBag", _opponentCharmBag);
    visitor.Field("_battleArea", _battleArea);
    visitor.Field("_attackAnim", _attackAnim);
    visitor.Field("_sneakAttackAction", _sneakAttackAction);
    visitor.Field("_dualStrikeAction", _dualStrikeAction);
    visitor.Field("_moveAction", _moveAction);
    visitor.Field("_rangeDmgAnim", _rangeDmgAnim);
    visitor.Field("_statusAction", _statusAction);
    visitor.Field("_resurrectPetAction", _resurrectPetAction);
    visitor.Field("_sweepDeathAction", _sweepDeathAction);
    visitor.Field("_buffStatAnim", _buffStatAnim);
    visitor.Field("_equipCharmToPetAction", _equipCharmToPetAction);
    visitor.Field("_ghostObj", _ghostObj);
    visitor.Field("_shakeScaleAnim", _shakeScaleAnim);
}

} // namespace game::battle
