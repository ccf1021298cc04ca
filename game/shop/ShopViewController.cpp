/*
 * Redraws the shop from the player's inventory and leads out of it by fight, replay or the way
 * home. Each way out starts the loading bar with a callback that takes the next step, or takes
 * that step directly when there is no bar. A fight runs OnFight, UseEnergy, PlayLoadingView,
 * RequestFight, ShowPreFightView, Fight, and a failed request turns off into
 * BackToShopAfterFailedFight. _isFightPending, _energySpent and _fightModel carry the state
 * between these steps, which are separated by delays and server calls. For that reason callbacks
 * hold a Ref to the controller and test it before use.
 */
#include "game/shop/ShopViewController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/os/File.h"
#include "engine/os/Paths.h"
#include "engine/os/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "framework/core/ServiceLocator.h"
#include "game/battle/BattleDevHelper.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleViewController.h"
#include "game/battle/LoseEnergyObj.h"
#include "game/net/EnergyHubDetail.h"
#include "game/net/EnergySystem.h"
#include "game/net/NetworkManager.h"
#include "game/net/WireCodec.h"
#include "game/net/responses/StartRoundModel.h"
#include "game/shop/CharmSlotGamePlay.h"
#include "game/shop/DeckController.h"
#include "game/shop/GameManager.h"
#include "game/shop/LineUpShop.h"
#include "game/shop/ShopGameManager.h"
#include "game/shop/ShopText.h"
#include "game/ui/AudioManager.h"
#include "game/ui/CharmItem.h"
#include "game/ui/GameConstant.h"
#include "game/ui/LoadingProgressBar.h"
#include "game/ui/NewButton.h"
#include "game/ui/PoolingManager.h"
#include "game/ui/ViewManager.h"

namespace game::shop {

using framework::core::ServiceLocator;
using game::battle::BattleManager;
using game::ui::ViewManager;

namespace {

game::ui::AudioManager* Audio() {
    return ServiceLocator::Get<game::ui::AudioManager>("default");
}

void SetMusic(const std::string& clip) {
    if (auto* audio = Audio()) {
        audio->SetBackgroundAudio(clip);
    }
}

std::string Numbered(const std::string& prefix, int from, int to) {
    // Passes to + 1 as the upper bound, so Numbered("bgm_shop_", 1, 3) asks for Range(1, 4).
    return prefix + std::to_string(engine::os::Random::Shared().Range(from, to + 1));
}

game::ui::LoadingProgressBar* Bar() {
    return ServiceLocator::Get<game::ui::LoadingProgressBar>("default");
}

LineUpShop* LineUp() {
    ShopGameManager* shop = ShopGameManager::Instance();
    return shop ? shop->GetLineUpShop() : nullptr;
}

// A developer file of the desktop folder, or none (logged).
std::shared_ptr<std::string> ReadDesktopFile(const char* name) {
    std::string path = engine::os::Paths::Join(engine::os::Paths::DesktopDir(), name);
    auto text = engine::os::File::ReadText(path);
    if (!text.ok) {
        engine::Log::Error("Cannot read " + path + ": " + text.error);
        return nullptr;
    }
    // A pointer rather than a plain string lets callers tell an empty file from one that could not
    // be read.
    return std::make_shared<std::string>(std::move(text.value));
}

} // namespace

void ShopViewController::SetParts(const Parts& parts) {
    _healthTxt = parts.healthTxt;
    _coinTxt = parts.coinTxt;
    _currentRoundTxt = parts.currentRoundTxt;
    _wonRoundTxt = parts.wonRoundTxt;
    _replayBtn = parts.replayBtn;
    _matchingInfoView = parts.matchingInfoView;
    _charmSlotGamePlay = parts.charmSlotGamePlay;
    _rewindTimeAnim = parts.rewindTimeAnim;
    _loseEnergyObj = parts.loseEnergyObj;
    _goBtnTransform = parts.goBtnTransform;
    _energyHubDetail = parts.energyHubDetail;
    _heartGroup = parts.heartGroup;
    _heartObject = parts.heartObject;
    _heartEmptySprite = parts.heartEmptySprite;
    _currentHeartSprite = parts.currentHeartSprite;
    _scoreGroup = parts.scoreGroup;
    _scoreObject = parts.scoreObject;
    _cupEmptySprite = parts.cupEmptySprite;
    _cupWonSprite = parts.cupWonSprite;
}

// Null both without a GameManager and before it has player data, so callers test the result and
// then the inventory.
std::shared_ptr<game::net::PlayerData> ShopViewController::Player() const {
    auto* data = ServiceLocator::Get<GameManager>("default");
    return data ? data->PlayerData() : nullptr;
}

void ShopViewController::SetShopMusic() {
    SetMusic(Numbered("bgm_shop_", 1, 3));
}

// ---- lifecycle ----

void ShopViewController::Awake() {
    // Invoke finds these methods by name: the strings must match those used in ShowHeartIcons and
    // UseEnergy.
    BindInvoke("StartBlinkHeart", &ShopViewController::StartBlinkHeart);
    BindInvoke("PlayLoadingView", &ShopViewController::PlayLoadingView);
}

void ShopViewController::Start() {
    ViewBase::Start();
    // If the inventory is not there yet, both calls do nothing and the next redraw tries again.
    InitHeartIcons();
    InitCupWonIcons();
    if (CharmSlotGamePlay* bar = _charmSlotGamePlay.Get()) {
        bar->Init(Player());
    }
}

void ShopViewController::OnEnable() {
    ViewBase::OnEnable();
    SetShopMusic();
}

void ShopViewController::OnDisable() {
    // BlinkHeart loops for as long as its heart exists, so it has to be stopped from outside.
    StopRoutine(_blinkRoutine);
}

void ShopViewController::Update() {
    if (game::battle::BattleDevHelper::IsDeveloperBuild() &&
        engine::ui::Input::GetKeyDown(engine::ui::KeyCode::Space)) {
        OnFakeBattle();
    }
    if (engine::ui::Input::GetKeyDown(engine::ui::KeyCode::Escape)) {
        Confirm(ShopText::Localized("shopscreen_quit_game_confirm_tittle"), "",
                &ShopViewController::OnGoHomeClick);
    }
}

// Asks the player and runs the given method only on a yes. Without a ViewManager nothing is asked
// and nothing runs.
void ShopViewController::Confirm(const std::string& content, const std::string& description,
                                 void (ShopViewController::*yes)()) {
    ViewManager* views = ViewManager::Instance();
    if (!views) {
        return;
    }
    // The answer can come after this screen has been destroyed; the Ref then tests false and the
    // answer is dropped.
    engine::Ref<ShopViewController> self(this);
    views->ShowConfirmtUI(content, description, [self, yes] {
        if (self) {
            (self.Get()->*yes)();
        }
    });
}

// ---- redraw ----

engine::Task<> ShopViewController::ReloadView(bool recall) {
    // With recall the player data is fetched first; without it the screen is drawn from the data
    // already held.
    if (recall) {
        if (ShopGameManager* shop = ShopGameManager::Instance()) {
            co_await shop->RefreshPlayerData();
        }
    }
    // Read after the wait above, so that the redraw uses the refreshed data.
    auto player = Player();
    auto inventory = player ? player->Inventory() : nullptr;
    // Without an inventory the labels keep what they last showed.
    if (!inventory) {
        co_return;
    }
    if (auto* text = _healthTxt.Get()) {
        text->SetText(std::to_string(inventory->Health ? inventory->Health->Current : 0));
    }
    std::string mana = std::to_string(inventory->Mana);
    // Must come before SetText below, as the old label text is what tells whether mana changed. A
    // label showing 7 with mana now 4 shakes; a second redraw at 4 does not.
    if (auto* text = _coinTxt.Get(); text && text->GetText() != mana) {
        ShakeManaLabel();
    }
    if (auto* text = _coinTxt.Get()) {
        text->SetText(mana);
    }
    if (auto* text = _currentRoundTxt.Get()) {
        text->SetText(std::to_string(inventory->Round));
    }
    if (auto* text = _wonRoundTxt.Get()) {
        text->SetText(std::to_string(inventory->CupWon ? inventory->CupWon->Current : 0));
    }
    if (engine::GameObject* replay = _replayBtn.Get()) {
        BattleManager* battle = BattleManager::Instance();
        // Replay is offered only while the BattleManager holds a last fight, which is also what
        // ReplayBattle requires.
        replay->SetActive(battle && battle->LastFightData() != nullptr);
    }
    ShowHeartIcons();
    ShowScoreIcons();
    if (ShopGameManager* shop = ShopGameManager::Instance()) {
        if (DeckController* deck = shop->GetDeckController()) {
            deck->ReloadView();
        }
    }
}

void ShopViewController::ShakeManaLabel() {
    engine::ui::Text* text = _coinTxt.Get();
    if (!text) {
        return;
    }
    // The running shake is ended before a new one starts, so that two tweens never pull at the
    // same scale.
    _manaShake.Kill(true);
    engine::Ref<engine::Transform> t(text->GetTransform());
    // Puts the label back to its normal size, whatever scale the shake stopped at. It is hooked to
    // both completion and kill, as a shake can end either way, and it holds a Ref because the
    // label may be gone by then.
    auto rest = [t] {
        if (t) {
            t->SetLocalScale(engine::Vector3::One());
        }
    };
    _manaShake = engine::tween::ShakeScale(text->GetTransform(), 0.5f, 1.0f, 10, 90, true);
    _manaShake.OnComplete(rest).OnKill(rest);
}

void ShopViewController::FillRow(engine::Transform* group, engine::GameObject* templateObject, int count) {
    if (!group || !templateObject) {
        return;
    }
    // Tops the row up and never removes: a group with one child and a count of 3 gets two copies.
    // The loop ends because each copy is created as a child of the group and so raises the size
    // being tested.
    while (static_cast<int>(group->Children().size()) < count) {
        engine::GameObject* copy = engine::Instantiate(templateObject, group);
        // The copy is switched on explicitly, so the template itself may be kept inactive.
        copy->SetActive(true);
    }
}

// Redraws a row from left to right in child order. With 5 children and filled at 2, indexes 0 and
// 1 get the full sprite and 2 to 4 the empty one; a filled value above the child count simply
// makes all of them full.
void ShopViewController::ShowRow(engine::Transform* group, int filled,
                                 const std::shared_ptr<engine::world::Sprite>& full,
                                 const std::shared_ptr<engine::world::Sprite>& empty) {
    if (!group) {
        return;
    }
    int i = 0;
    for (engine::Transform* child : group->Children()) {
        if (auto* image = child->GetGameObject()->GetComponent<engine::ui::Image>()) {
            image->SetSprite(i < filled ? full : empty);
        }
        // Counts children without an Image too, so the index stays the position in the group.
        ++i;
    }
}

void ShopViewController::InitHeartIcons() {
    auto player = Player();
    auto inventory = player ? player->Inventory() : nullptr;
    // The flag is set only once the health data has been there, which makes early calls harmless
    // and lets ShowHeartIcons repeat them. Afterwards the row keeps its length, even if Max
    // changes.
    if (_isInitedHeartIcon || !inventory || !inventory->Health) {
        return;
    }
    FillRow(_heartGroup.Get(), _heartObject.Get(), inventory->Health->Max);
    _isInitedHeartIcon = true;
}

void ShopViewController::InitCupWonIcons() {
    auto player = Player();
    auto inventory = player ? player->Inventory() : nullptr;
    // Same one-time rule as for the hearts, with the row length taken from the maximum of CupWon.
    if (_isInitedScoreIcon || !inventory || !inventory->CupWon) {
        return;
    }
    FillRow(_scoreGroup.Get(), _scoreObject.Get(), inventory->CupWon->Max);
    _isInitedScoreIcon = true;
}

void ShopViewController::ShowHeartIcons() {
    // Catches up on the row when Start ran before the inventory arrived.
    InitHeartIcons();
    auto player = Player();
    auto inventory = player ? player->Inventory() : nullptr;
    int current = inventory && inventory->Health ? inventory->Health->Current : 0;
    ShowRow(_heartGroup.Get(), current, _currentHeartSprite, _heartEmptySprite);
    // Reacts to exactly one heart left; 0, which also stands for missing health data, gives no
    // warning. _isLowHealth keeps later redraws from restarting the music and the blinking, until
    // Fight clears it for the next visit to the shop.
    if (current == 1 && !_isLowHealth) {
        Invoke("StartBlinkHeart", LowHealthBlinkDelay);
        SetMusic(Numbered("bgm_shop_lowhealth_", 1, 2));
        _isLowHealth = true;
    }
}

void ShopViewController::ShowScoreIcons() {
    InitCupWonIcons();
    auto player = Player();
    auto inventory = player ? player->Inventory() : nullptr;
    // Missing cup data is drawn as zero cups won.
    ShowRow(_scoreGroup.Get(), inventory && inventory->CupWon ? inventory->CupWon->Current : 0, _cupWonSprite,
            _cupEmptySprite);
}

void ShopViewController::StartBlinkHeart() {
    engine::Transform* group = _heartGroup.Get();
    if (!group || group->Children().empty()) {
        return;
    }
    // Stopped first, so that two loops never set the sprite of the same heart.
    StopRoutine(_blinkRoutine);
    if (GetGameObject()->ActiveInHierarchy()) {
        // The first child is the one heart still full when health is 1, because ShowRow fills from
        // index 0.
        _blinkRoutine = StartRoutine(
            BlinkHeart(engine::Ref<engine::GameObject>(group->Children().front()->GetGameObject())));
    }
}

// Alternates the full and the empty sprite, 0.7 seconds each, so one blink takes 1.4 seconds. The
// heart may be destroyed during either wait: the check in the middle covers the first, the loop
// condition the second.
engine::Routine ShopViewController::BlinkHeart(engine::Ref<engine::GameObject> heart) {
    while (heart) {
        if (auto* image = heart->GetComponent<engine::ui::Image>()) {
            image->SetSprite(_currentHeartSprite);
        }
        co_await engine::WaitForSeconds(BlinkSeconds);
        if (!heart) {
            co_return;
        }
        if (auto* image = heart->GetComponent<engine::ui::Image>()) {
            image->SetSprite(_heartEmptySprite);
        }
        co_await engine::WaitForSeconds(BlinkSeconds);
    }
}

// ---- the fight ----

void ShopViewController::OnFight() {
    if (_isFightPending) {
        return; // the fight under way keeps its model
    }
    // Cleared so that a fight from an earlier round cannot be taken for the result of this one.
    _fightModel = nullptr;
    ShopGameManager* shop = ShopGameManager::Instance();
    game::net::EnergySystem* energy = game::net::EnergySystem::Instance();
    bool tutorial = shop && shop->IsTutorial;
    // The tutorial may fight without energy, and without an EnergySystem there is nothing to
    // check. At zero or below, the energy panel opens instead of the fight.
    if (!tutorial && energy && energy->CurrentEnergy() <= 0) {
        if (game::net::EnergyHubDetail* panel = _energyHubDetail.Get()) {
            panel->Show();
        }
        return;
    }
    LineUpShop* lineUp = LineUp();
    auto player = Player();
    int mana = player && player->Inventory() ? player->Inventory()->Mana : 0;
    // At most one question is asked, and the missing pets come first: an empty line-up with 3 mana
    // left asks only about the pets. With pets and no mana the fight starts unasked; with pets and
    // 3 mana the question names the 3. A declined question has spent nothing.
    if (!lineUp || !lineUp->HasAnyPet()) {
        Confirm(ShopText::Localized("shopscreen_confirm_has_not_pet"), "", &ShopViewController::UseEnergy);
    } else if (mana <= 0) {
        UseEnergy();
    } else {
        Confirm(ShopText::Format(ShopText::Localized("shopscreen_confirm_excess_gold_content"),
                                 {std::to_string(mana)}),
                ShopText::Localized("shopscreen_confirm_excess_gold_des"), &ShopViewController::UseEnergy);
    }
}

void ShopViewController::UseEnergy() {
    // Checked again because OnFight does not set the flag: a second press may already have opened
    // another question before the first was answered. Only the first yes gets through, so one
    // fight takes one energy.
    if (_isFightPending) {
        return;
    }
    _isFightPending = true;
    auto* pools = ServiceLocator::Get<game::ui::PoolingManager>("default");
    // Only the visual effect depends on these parts; the energy is taken without them too.
    if (pools && _loseEnergyObj && _goBtnTransform) {
        auto* lose = pools->GetPoolComponent<game::battle::LoseEnergyObj>(
            game::ui::GameConstant::P_LOSE_ENERGY, _loseEnergyObj.Get(), _goBtnTransform->Position(),
            engine::Vector3::Zero());
        if (lose) {
            lose->SetValue("1");
        }
    }
    if (game::net::EnergySystem* energy = game::net::EnergySystem::Instance()) {
        energy->UseEnergy(1);
        // Set only when energy was really taken, as BackToShopAfterFailedFight gives one back on
        // the strength of this flag.
        _energySpent = true;
    }
    // The delay leaves the energy effect on screen before the loading bar appears.
    Invoke("PlayLoadingView", 1);
}

void ShopViewController::PlayLoadingView() {
    // The task is started and not awaited; RequestFight reports its result through _fightModel and
    // the bar.
    RequestFight();
}

// Fetches the fight while the loading bar covers the screen. It stores the result in members and
// leaves the next step to ShowPreFightView, which the bar calls when it reaches its end.
engine::Task<void> ShopViewController::RequestFight() {
    SetMusic("bgm_combat");
    ViewManager* views = ViewManager::Instance();
    if (views) {
        views->HidePetDetail();
    }
    if (LineUpShop* lineUp = LineUp()) {
        lineUp->Hide();
    }
    game::ui::LoadingProgressBar* bar = Bar();
    engine::Ref<ShopViewController> self(this);
    if (bar) {
        bar->GetGameObject()->SetActive(true);
        bar->StartRun([self](const std::string& hubId) {
            if (self) {
                self->ShowPreFightView(hubId);
            }
        });
        // Held at half until the server has answered; the end of the bar would trigger
        // ShowPreFightView too early.
        bar->SetProgressValue({}, 0.5f);
    }
    ShopGameManager* shop = ShopGameManager::Instance();
    std::shared_ptr<game::net::FightModel> fight;
    // Without a ShopGameManager the fight stays null and takes the same way as a failed request.
    if (shop) {
        fight = co_await shop->FightRound();
    }
    // The screen may have been destroyed during the request; no member may be touched before this
    // check.
    if (!self) {
        co_return;
    }
    // Stored before the bar is sent to its end, because ShowPreFightView looks at this member and
    // not at its argument.
    _fightModel = fight;
    _runOver = false;
    auto* network = ServiceLocator::Get<game::net::NetworkManager>("default");
    // Asks for the run only when the server refused the fight, not after other failures. The shop
    // is looked up again because the earlier pointer is from before the wait.
    if (!fight && network && network->LastFightRefused() && (shop = ShopGameManager::Instance()) &&
        !shop->IsTutorial) {
        // The run as the server has it tells whether the fight was refused because the run has ended: then
        // the shop is no way on, a new match is.
        co_await shop->GetPlayerData();
        if (!self) {
            co_return;
        }
        auto player = Player();
        _runOver = player && player->IsRunOver();
    }
    // Whatever came back the bar runs to its end: with a fight it opens the versus screen, without one it
    // gives the shop back.
    if ((bar = Bar())) {
        bar->SetProgressValue({}, 1);
    } else {
        ShowPreFightView({});
    }
}

// The hub id is ignored; the parameter only fits the bar's callback. A null _fightModel is the
// sign that the request failed.
void ShopViewController::ShowPreFightView(const std::string&) {
    if (!_fightModel) {
        BackToShopAfterFailedFight();
        return;
    }
    Close();
    _isFightPending = false; // handed to the versus screen and playback; the shop is closed
    engine::Ref<ShopViewController> self(this);
    // The part is held as a plain Component, so the cast decides whether it can show the two
    // sides. When it is missing or of another type, playback starts at once.
    if (auto* versus = dynamic_cast<game::ui::IMatchingInfoView*>(_matchingInfoView.Get())) {
        versus->Show(_fightModel, [self] {
            if (self) {
                self->Fight();
            }
        });
    } else {
        Fight();
    }
}

// Undoes what UseEnergy and RequestFight changed: the pending flag, the button guard, the hidden
// line-up, the combat music and the energy.
void ShopViewController::BackToShopAfterFailedFight() {
    _isFightPending = false;
    if (engine::Transform* fight = _goBtnTransform.Get()) {
        if (auto* button = fight->GetGameObject()->GetComponent<game::ui::NewButton>()) {
            button->ReleaseGuard(); // the player may fight again at once
        }
    }
    if (LineUpShop* lineUp = LineUp()) {
        lineUp->Show();
    }
    SetShopMusic();
    if (_energySpent) {
        if (game::net::EnergySystem* energy = game::net::EnergySystem::Instance()) {
            // Gives back the one unit UseEnergy took, so 4 becomes 5. The flag is cleared after
            // it, so the same unit is not returned twice.
            energy->SetEnergy(energy->CurrentEnergy() + 1);
        }
        _energySpent = false;
    }
    engine::Log::Warning("The fight could not start; the shop is back");
    // A routine needs an active object to run on; an inactive shop gets no message.
    if (GetGameObject()->ActiveInHierarchy()) {
        StartRoutine(ShowFightFailure());
    }
}

engine::Routine ShopViewController::ShowFightFailure() {
    // After the bar has gone: it clears the busy flag as it hides, which would unblock the screen under the
    // message.
    co_await engine::WaitUntil([] {
        game::ui::LoadingProgressBar* bar = Bar();
        return !bar || !bar->GetGameObject()->ActiveSelf();
    });
    ViewManager* views = ViewManager::Instance();
    if (!views) {
        co_return;
    }
    // An ended run leaves only the way home, so closing the message leads there. Any other failure
    // just informs the player, who stays in the shop.
    if (_runOver) {
        engine::Ref<ShopViewController> self(this);
        views->ShowAlertText(
            RunOverTextKey,
            [self] {
                if (self) {
                    self->GoHome();
                } else {
                    // Still leaves for the main menu when this screen is gone, as the ended run
                    // cannot be continued.
                    engine::SceneManager::LoadScene("MainMenu");
                }
            },
            false);
    } else {
        views->ShowAlertText(FightFailedTextKey);
    }
}

void ShopViewController::Fight() {
    if (!_fightModel) {
        return;
    }
    // Allows the low-health warning to be given again after the battle.
    _isLowHealth = false;
    // The fight has started, so its energy is used up for good and must not be given back later.
    _energySpent = false;
    if (BattleManager* battle = BattleManager::Instance()) {
        // The battle data has to be in place before the battle view is shown and reloaded.
        battle->InitBattleData(_fightModel);
    }
    if (ViewManager* views = ViewManager::Instance()) {
        views->ShowViewByName("battle_view");
        views->ReloadBattleView(false);
    }
}

// ---- home and replay ----

void ShopViewController::OnGoHomeClick() {
    // Wraps GoHome because Confirm takes a method returning void, while GoHome returns a task.
    GoHome();
}

engine::Task<void> ShopViewController::GoHome() {
    game::ui::LoadingProgressBar* bar = Bar();
    engine::Ref<ShopViewController> self(this);
    if (bar) {
        bar->GetGameObject()->SetActive(true);
        bar->StartRun([self](const std::string& hubId) {
            if (self) {
                // Both branches load the same scene, so the way home works even if this screen is
                // destroyed while the bar runs.
                self->LoadSceneGamePlay(hubId);
            } else {
                engine::SceneManager::LoadScene("MainMenu");
            }
        });
        // Stops short of the end until the player data has come; reaching 1 is what loads the
        // scene.
        bar->SetProgressValue({}, 0.8f);
    }
    SetMusic(Numbered("bgm_mainmenu_return_", 1, 3));
    if (ShopGameManager* shop = ShopGameManager::Instance()) {
        co_await shop->GetPlayerData();
    }
    // Looked up again after the wait; without a bar the scene is loaded directly.
    if ((bar = Bar())) {
        bar->SetProgressValue({}, 1);
    } else {
        LoadSceneGamePlay({});
    }
}

void ShopViewController::LoadSceneGamePlay(const std::string&) {
    engine::SceneManager::LoadScene("MainMenu");
}

// Replays the last fight without spending energy or asking the server. With nothing to wait for,
// the bar is sent to its end at once.
void ShopViewController::OnReplayBattle() {
    game::ui::LoadingProgressBar* bar = Bar();
    engine::Ref<ShopViewController> self(this);
    if (bar) {
        bar->GetGameObject()->SetActive(true);
        bar->StartRun([self](const std::string& hubId) {
            if (self) {
                self->ReplayBattle(hubId);
            }
        });
        bar->SetProgressValue({}, 1);
    }
    if (LineUpShop* lineUp = LineUp()) {
        lineUp->Hide();
    }
    // The same pointer can be used here, since nothing in this method suspends. Without a bar no
    // callback comes, so the replay starts directly.
    if (!bar) {
        ReplayBattle({});
    }
}

void ShopViewController::ReplayBattle(const std::string&) {
    BattleManager* battle = BattleManager::Instance();
    if (!battle || !battle->LastFightData()) {
        return;
    }
    // Set up again from the stored fight; _fightModel and the energy flags of this class stay as
    // they are.
    battle->InitBattleData(battle->LastFightData());
    ViewManager* views = ViewManager::Instance();
    if (views) {
        if (auto* battleView = views->GetViewByName<game::battle::BattleViewController>("battle_view")) {
            // Set before Show, so that the view already opens in replay mode.
            battleView->SetReplayMode(true);
            battleView->Show();
        }
        views->ReloadBattleView(false);
        views->HidePetDetail();
    }
    Close();
}

// ---- charms, splash, developer hooks ----

game::ui::CharmItem* ShopViewController::GetCharmItem(const std::string& charmId) const {
    CharmSlotGamePlay* bar = _charmSlotGamePlay.Get();
    if (!bar) {
        return nullptr;
    }
    // Slots may be empty and items may have no model yet; both are skipped. The first exact match
    // wins, and null means that no charm in the bar has this id.
    for (const auto& item : bar->CharmItems()) {
        if (item && item->Model() && item->Model()->IsExact(charmId)) {
            return item.Get();
        }
    }
    return nullptr;
}

// Pairs with HideRewindTimeView: the pending status set here stays on until that call clears it,
// so each splash shown has to be hidden again.
void ShopViewController::ShowRewindTimeView() {
    if (engine::GameObject* splash = _rewindTimeAnim.Get()) {
        splash->SetActive(true);
    }
    if (ViewManager* views = ViewManager::Instance()) {
        views->SetPendingShowViewStatus(true);
    }
}

void ShopViewController::HideRewindTimeView() {
    if (engine::GameObject* splash = _rewindTimeAnim.Get()) {
        splash->SetActive(false);
    }
    if (ViewManager* views = ViewManager::Instance()) {
        views->SetPendingShowViewStatus(false);
    }
}

// Plays a fight from a file on the desktop, skipping the energy, the request and the versus
// screen. A file that cannot be read or decoded is logged and leaves the shop and _fightModel
// untouched.
void ShopViewController::OnFakeBattle() {
    auto text = ReadDesktopFile(FakeBattleFile);
    if (!text) {
        return;
    }
    std::string error;
    auto fight = game::net::WireCodec::Decode<game::net::FightModel>(*text, &error);
    if (!fight) {
        engine::Log::Error(std::string("Cannot decode ") + FakeBattleFile + ": " + error);
        return;
    }
    _fightModel = fight;
    // Needs _fightModel to be set already, as Fight returns at once without it.
    Fight();
    if (ViewManager* views = ViewManager::Instance()) {
        views->HidePetDetail();
    }
    if (LineUpShop* lineUp = LineUp()) {
        lineUp->Hide();
    }
    Close();
}

void ShopViewController::OnFakeResponse() {
    auto text = ReadDesktopFile(FakeResponseFile);
    if (!text) {
        return;
    }
    std::string error;
    auto model = game::net::WireCodec::Decode<game::net::StartRoundModel>(*text, &error);
    if (!model) {
        engine::Log::Error(std::string("Cannot decode ") + FakeResponseFile + ": " + error);
        return;
    }
    if (ShopGameManager* shop = ShopGameManager::Instance()) {
        // Only the effects of the decoded response are played; its other contents do not reach the
        // shop.
        shop->PlayEffects(model->Effects);
    }
}

void ShopViewController::Reflect(engine::Visitor& visitor) {
    // The base class goes first, then the references to scene objects. The four heart and cup
    // sprites are not visited; they come through SetParts.
    ViewBase::Reflect(visitor);
    visitor.Field("_healthTxt", _healthTxt);
    visitor.Field("_coinTxt", _coinTxt);
    visitor.Field("_currentRoundTxt", _currentRoundTxt);
    visitor.Field("_wonRoundTxt", _wonRoundTxt);
    visitor.Field("_replayBtn", _replayBtn);
    visitor.Field("_matchingInfoView", _matchingInfoView);
    visitor.Field("_charmSlotGamePlay", _charmSlotGamePlay);
    visitor.Field("_rewindTimeAnim", _rewindTimeAnim);
    visitor.Field("_loseEnergyObj", _loseEnergyObj);
    visitor.Field("_goBtnTransform", _goBtnTransform);
    visitor.Field("_energyHubDetail", _energyHubDetail);
    visitor.Field("_heartGroup", _heartGroup);
    visitor.Field("_heartObject", _heartObject);
    visitor.Field("_scoreGroup", _scoreGroup);
    visitor.Field("_scoreObject", _scoreObject);
}

} // namespace game::shop
