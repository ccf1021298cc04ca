/*
 * Fills and runs the summary screen at the end of a run: numbers from the fight and the inventory,
 * pet cards, reward charms, a fade-in and the trip back to the main menu. Enabling the view blanks
 * its canvas group, calls the subclass hook and starts the fade; filling in the data is a separate
 * step. The home button leads into a coroutine that stops the fade, raises the loading bar, waits
 * for the player data and only then sets the bar to its end.
 */
#include "game/battle/MatchSummaryView.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/os/Random.h"
#include "engine/tween/ComponentTweens.h"
#include "framework/core/ServiceLocator.h"
#include "game/battle/IShopPhase.h"
#include "game/battle/ScreenServices.h"
#include "game/ui/AudioManager.h"
#include "game/ui/LoadingProgressBar.h"
#include "game/ui/ViewManager.h"

namespace game::battle {

// Sets the same thirteen fields that Reflect visits, so a new part has to be added in both places.
void MatchSummaryView::SetSummaryParts(const Parts& parts) {
    _currentCupTxt = parts.currentCupTxt;
    _maxCupTxt = parts.maxCupTxt;
    _currentRound = parts.currentRound;
    _currentHealth = parts.currentHealth;
    _lineUpTrans = parts.lineUpTrans;
    _petViewTemplate = parts.petViewTemplate;
    _offsetX = parts.offsetX;
    _canvasGroup = parts.canvasGroup;
    _fadeTime = parts.fadeTime;
    _goldReward = parts.goldReward;
    _charmItemTemplate = parts.charmItemTemplate;
    _rewardGroupRect = parts.rewardGroupRect;
    _scoreRankImage = parts.scoreRankImage;
}

// Each text is written only if its widget is set. Without battle data the cups, health and gold
// read 0 and no reward is shown. The round comes from the inventory and the maximum from
// ScreenServices, so neither depends on the fight.
void MatchSummaryView::SetCommonData(const game::net::FightModel& fight) {
    const game::net::Models::BattleData* battle = fight.Battle.get();
    const game::net::Models::InventoryModel* inventory = ScreenServices::Inventory();
    if (auto* text = _currentCupTxt.Get()) {
        text->SetText(std::to_string(battle ? battle->CupAfter : 0));
    }
    if (auto* text = _maxCupTxt.Get()) {
        text->SetText("/" + std::to_string(ScreenServices::MaxCups()));
    }
    if (auto* text = _currentRound.Get()) {
        text->SetText(std::to_string(inventory ? inventory->Round : 0));
    }
    if (auto* text = _currentHealth.Get()) {
        text->SetText(std::to_string(battle ? battle->HealthAfter : 0));
    }
    if (auto* text = _goldReward.Get()) {
        text->SetText(std::to_string(battle ? battle->Gold : 0));
    }
    if (battle && battle->RewardCharm) {
        ShowRewards({battle->RewardCharm});
    }
    if (auto* image = _scoreRankImage.Get()) {
        IShopPhase* shop = ScreenServices::ShopPhase();
        // A missing score is looked up as an empty string. Without a shop phase or battle data
        // there is no look-up, and the null icon switches the image off below.
        auto icon = shop && battle ? shop->GetRankScoreSprite(battle->RewardScore.value_or("")) : nullptr;
        image->SetSprite(icon);
        image->SetEnabled(icon != nullptr); // no rank: no picture, not a blank square
    }
}

// Adds one card per pet in a row along x, under the line-up transform or, if that is unset, under
// the view itself. Cards from an earlier call are kept, and a new call starts at x 0 again.
void MatchSummaryView::CreateLineUp(const game::net::ModelList<game::net::Models::PetModel>& lstPets) {
    if (!lstPets || !_petViewTemplate) {
        return;
    }
    engine::Transform* parent = _lineUpTrans ? _lineUpTrans.Get() : GetTransform();
    int i = 0;
    for (const auto& pet : *lstPets) {
        if (!pet) {
            continue;
        }
        PetInResultView* card = engine::Instantiate(_petViewTemplate.Get(), parent);
        // Switched on explicitly, so the template itself may be kept inactive.
        card->GetGameObject()->SetActive(true);
        card->GetTransform()->SetLocalPosition({_offsetX * static_cast<float>(i), 0, 0});
        card->SetData(pet, FlipCards());
        _cards.emplace_back(card);
        // Counts cards, not list entries, so a null pet leaves no gap: with an offset of 200, the
        // list pet, null, pet puts its cards at x 0 and 200.
        ++i;
    }
}

// Reuses the items of earlier calls and makes new ones only when the list is longer. With three
// items in hand and one charm, the first item is refilled and the other two stay hidden; an empty
// list hides them all.
void MatchSummaryView::ShowRewards(const std::vector<std::shared_ptr<game::net::CharmModel>>& charmModels) {
    // References to destroyed items go first, because the loops below use the remaining ones
    // without a test.
    std::erase_if(_lstRewardItems, [](const engine::Ref<game::ui::CharmItem>& item) { return !item; });
    for (const auto& item : _lstRewardItems) {
        item->GetGameObject()->SetActive(false);
    }
    engine::Transform* parent = _rewardGroupRect ? _rewardGroupRect.Get() : GetTransform();
    for (size_t i = 0; i < charmModels.size(); ++i) {
        if (i >= _lstRewardItems.size()) {
            // No further item can be made without a template, so the charms from here on are
            // dropped; those already placed stay shown.
            if (!_charmItemTemplate) {
                return;
            }
            _lstRewardItems.emplace_back(engine::Instantiate(_charmItemTemplate.Get(), parent));
        }
        game::ui::CharmItem* item = _lstRewardItems[i].Get();
        item->SetData(charmModels[i]);
        // Each item moves ahead of those placed before it, so the sibling order is the reverse of
        // the list: charms A, B, C end up as C, B, A.
        item->GetTransform()->SetAsFirstSibling();
        item->GetGameObject()->SetActive(true);
    }
}

engine::tween::Tween MatchSummaryView::FadeIn() {
    _isFading = true;
    // An earlier fade must stop first, or two tweens would drive the same alpha.
    _fade.Kill();
    // The completion may run after the view is gone; the reference then tests false and the flag
    // is left alone.
    engine::Ref<MatchSummaryView> self(this);
    _fade = engine::tween::Fade(_canvasGroup.Get(), 1, _fadeTime).OnComplete([self] {
        if (self) {
            self->_isFading = false;
        }
    });
    return _fade;
}

void MatchSummaryView::OnEnable() {
    // The fade only names its target of 1, so the alpha has to start from 0 at each showing.
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(0);
    }
    OnAppear();
    FadeIn();
}

void MatchSummaryView::OnGoHomeClick() {
    if (_isGoingHome) {
        return;
    }
    // Set before the coroutine starts and not reset anywhere in this class, so one view goes home
    // at most once.
    _isGoingHome = true;
    GoHome();
}

engine::Task<> MatchSummaryView::GoHome() {
    // Cleared by hand, since the fade is cut off here and its completion is what clears the flag
    // otherwise.
    _isFading = false;
    _fade.Kill();
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(0);
    }
    if (game::ui::ViewManager* views = game::ui::ViewManager::Instance()) {
        views->SetPendingShowViewStatus(false);
    }
    auto* bar = framework::core::ServiceLocator::Get<game::ui::LoadingProgressBar>("default");
    if (bar) {
        bar->GetGameObject()->SetActive(true);
        // The scene load is left to the bar's callback, and the value stops at 0.9 until the
        // player data call has ended.
        bar->StartRun([](const std::string&) { engine::SceneManager::LoadScene("MainMenu"); });
        bar->SetProgressValue({}, 0.9f);
    }
    int n = engine::os::Random::Shared().Range(1, 4);
    if (auto* audio = framework::core::ServiceLocator::Get<game::ui::AudioManager>("default")) {
        audio->SetBackgroundAudio("bgm_mainmenu_return_" + std::to_string(n));
    }
    // Stays false when there is no shop phase, when the call answers false and when it throws, so
    // all three cases reach the warning below.
    bool refreshed = false;
    try {
        if (IShopPhase* shop = ScreenServices::ShopPhase()) {
            refreshed = co_await shop->GetPlayerData();
        }
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
    // Home in any case: a failed refresh must not leave the player on the bar; the main menu fetches the
    // player again when it opens.
    if (!refreshed) {
        engine::Log::Warning("The player could not be refreshed on the way home; going home anyway");
    }
    // Looked up again because the bar may have gone during the wait. Nothing after the await
    // touches the view's own members. Without a bar the scene is loaded directly.
    bar = framework::core::ServiceLocator::Get<game::ui::LoadingProgressBar>("default");
    if (bar) {
        bar->SetProgressValue({}, 1.0f);
    } else {
        engine::SceneManager::LoadScene("MainMenu");
    }
}

// Running state stays out: the two flags, the cards, the reward items and the fade.
void MatchSummaryView::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_currentCupTxt", _currentCupTxt);
    visitor.Field("_maxCupTxt", _maxCupTxt);
    visitor.Field("_currentRound", _currentRound);
    visitor.Field("_currentHealth", _currentHealth);
    visitor.Field("_lineUpTrans", _lineUpTrans);
    visitor.Field("_petViewTemplate", _petViewTemplate);
    visitor.Field("_offsetX", _offsetX);
    visitor.Field("_canvasGroup", _canvasGroup);
    visitor.Field("_fadeTime", _fadeTime);
    visitor.Field("_goldReward", _goldReward);
    visitor.Field("_charmItemTemplate", _charmItemTemplate);
    visitor.Field("_rewardGroupRect", _rewardGroupRect);
    visitor.Field("_scoreRankImage", _scoreRankImage);
}

} // namespace game::battle
