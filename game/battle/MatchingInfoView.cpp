/*
 * Plays the versus screen as a chain of tweens in which each stage is started by the completion of
 * the one before. Show fills in the texts and avatars, activates the object and starts the chain:
 * the main group fades in, the player's side appears, then the opponent's, then the screen fades
 * out, hides and calls the stored callback. Skipping does not take a separate path; it completes
 * the running tweens, so the same callbacks run in the same order. The pending flag of the
 * ViewManager is raised at the start and lowered after the callback.
 */
#include "game/battle/MatchingInfoView.h"

#include "engine/core/GameObject.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/battle/ScreenServices.h"
#include "game/ui/GameConstant.h"
#include "game/ui/IScreenDataHolder.h"
#include "game/ui/ViewManager.h"

// Covers the eleven widget references; the four timing values are set apart in SetTiming, and
// Reflect visits both groups.
void MatchingInfoView::SetParts(const Parts& parts) {
    _playerAvatar = parts.playerAvatar;
    _enemyAvatar = parts.enemyAvatar;
    _playerName = parts.playerName;
    _enemyName = parts.enemyName;
    _playerRankPoint = parts.playerRankPoint;
    _enemyRankPoint = parts.enemyRankPoint;
    _playerAvatarTrans = parts.playerAvatarTrans;
    _oppAvatarTrans = parts.oppAvatarTrans;
    _playerInfoGroup = parts.playerInfoGroup;
    _oppInfoGroup = parts.oppInfoGroup;
    _mainGroup = parts.mainGroup;
}

void MatchingInfoView::SetTiming(float animationDuration, float timeToFadeIn, float timeToFadeOut,
                                 engine::tween::Ease ease) {
    _animationDuration = animationDuration;
    _timeToFadeIn = timeToFadeIn;
    _timeToFadeOut = timeToFadeOut;
    _moveEaseType = ease;
}

void MatchingInfoView::SetBusy(bool busy) {
    if (game::ui::ViewManager* views = game::ui::ViewManager::Instance()) {
        views->SetPendingShowViewStatus(busy);
    }
}

// A null fight, or a missing side, gives an empty name and 0 points instead of stopping the
// sequence. The callback is stored and runs only once the closing fade has ended.
void MatchingInfoView::Show(std::shared_ptr<game::net::FightModel> fightModel,
                            ShowPreFightComplete onComplete) {
    const auto* player = fightModel ? fightModel->Player.get() : nullptr;
    const auto* opponent = fightModel ? fightModel->Opponent.get() : nullptr;
    if (auto* text = _playerName.Get()) {
        text->SetText(player ? player->PlayerName.value_or("") : "");
    }
    if (auto* text = _enemyName.Get()) {
        text->SetText(opponent ? opponent->PlayerName.value_or("") : "");
    }
    SetAvatar(player ? player->Avatar.value_or("") : "", opponent ? opponent->Avatar.value_or("") : "");
    const auto* inventory = game::battle::ScreenServices::Inventory();
    // A missing inventory or game mode counts as not ranked.
    bool ranked = inventory && inventory->GameMode.value_or("") == game::ui::GameConstant::RANKED;
    // Ranked mode shows IMmr, other modes Mmr: a side with IMmr 40 and Mmr 1200 reads "40" in
    // ranked and "1200" elsewhere.
    auto points = [ranked](const game::net::Models::CombatantData* side) {
        return std::to_string(side ? (ranked ? side->IMmr : side->Mmr) : 0);
    };
    if (auto* text = _playerRankPoint.Get()) {
        text->SetText(points(player));
    }
    if (auto* text = _enemyRankPoint.Get()) {
        text->SetText(points(opponent));
    }
    // The object is made active before the routine and the tweens are started on it.
    GetGameObject()->SetActive(true);
    // Cleared for each showing, or a skip in an earlier one would make this one deaf to taps.
    _isSkipping = false;
    StartRoutine(DisableHoverMouse());
    StartMove();
    _onComplete = std::move(onComplete);
}

// Finds each picture by its name in the pet catalogue. An empty name, an unknown one or a missing
// catalogue leaves that image as it was.
void MatchingInfoView::SetAvatar(const std::string& playerAvatarName, const std::string& enemyAvatarName) {
    auto* holder = game::ui::IScreenDataHolder::Get();
    if (!holder) {
        return;
    }
    const auto& catalogue = holder->ListPetGenesisModels();
    // Takes the first entry whose name matches, so a duplicate further down is not used. The
    // catalogue is captured by reference, which holds because the lambda is called only inside
    // this method.
    auto load = [&catalogue](engine::ui::RawImage* image, const std::string& name) {
        if (!catalogue || name.empty()) {
            return;
        }
        for (const auto& entry : *catalogue) {
            if (entry && entry->Name.value_or("") == name) {
                game::battle::ScreenServices::LoadPicture(image, name, entry->ImageUrl.value_or(""));
                return;
            }
        }
    };
    load(_playerAvatar.Get(), playerAvatarName);
    load(_enemyAvatar.Get(), enemyAvatarName);
}

// Sets the values the tweens start from. They name only their end values (alpha 1, scale 1), so
// without this a second showing would start from what the last one left.
void MatchingInfoView::ResetPos() {
    for (auto* group : {_playerInfoGroup.Get(), _oppInfoGroup.Get(), _mainGroup.Get()}) {
        if (group) {
            group->SetAlpha(0);
        }
    }
    for (auto* frame : {_playerAvatarTrans.Get(), _oppAvatarTrans.Get()}) {
        if (frame) {
            frame->SetLocalScale({0, 0, 0});
        }
    }
}

// Grows the avatar and fades in the info at the same time. The fade takes 1.5 times as long, so
// the next stage hangs on it: with a duration of 0.4 the avatar is done at 0.4 and the next stage
// starts at 0.6.
void MatchingInfoView::ShowSide(engine::Transform* avatar, engine::ui::CanvasGroup* info,
                                std::function<void()> then) {
    engine::tween::Scale(avatar, engine::Vector3{1, 1, 1}, _animationDuration).SetEase(_moveEaseType);
    engine::tween::Fade(info, 1, 1.5f * _animationDuration)
        .SetEase(_moveEaseType)
        .OnComplete(std::move(then));
}

void MatchingInfoView::StartMove() {
    ResetPos();
    // Every callback in the chain tests this reference, so the chain simply ends if the view is
    // destroyed midway.
    engine::Ref<MatchingInfoView> self(this);
    engine::tween::Fade(_mainGroup.Get(), 1, _timeToFadeIn).OnComplete([self] {
        if (!self) {
            return;
        }
        self->ShowSide(self->_playerAvatarTrans.Get(), self->_playerInfoGroup.Get(), [self] {
            if (!self) {
                return;
            }
            self->ShowSide(self->_oppAvatarTrans.Get(), self->_oppInfoGroup.Get(), [self] {
                if (self) {
                    self->HideMatchMaking();
                }
            });
        });
    });
}

// The fade stops at 0.2 and not at 0; deactivating the object removes what is left.
void MatchingInfoView::HideMatchMaking() {
    engine::Ref<MatchingInfoView> self(this);
    engine::tween::Fade(_mainGroup.Get(), 0.2f, _timeToFadeOut).OnComplete([self] {
        if (!self) {
            return;
        }
        self->GetGameObject()->SetActive(false);
        if (self->_onComplete) {
            // Called through a copy, so the function stays alive even if the callback shows the
            // view again or destroys it.
            ShowPreFightComplete complete = self->_onComplete;
            complete();
        }
        // Comes after the callback, so the flag is still up while the callback runs. SetBusy is
        // static and does not need the view to exist any more.
        SetBusy(false);
    });
}

void MatchingInfoView::OnSkipMove() {
    if (_isSkipping) {
        return;
    }
    // Set before the kills, because completing the tweens runs the chain's callbacks inside these
    // calls.
    _isSkipping = true;
    // Completing a stage starts the next, which the following kills complete in turn; the closing fade,
    // made after the whole screen's tweens were killed, then runs its normal time.
    using engine::tween::TweenManager;
    // The order follows the chain. With a tap during the player's stage, the third kill completes
    // the player's info, which starts the opponent's stage, and the last two kills complete that
    // one.
    TweenManager::Kill(_mainGroup.Get(), true);
    TweenManager::Kill(_playerAvatarTrans.Get(), true);
    TweenManager::Kill(_playerInfoGroup.Get(), true);
    TweenManager::Kill(_oppAvatarTrans.Get(), true);
    TweenManager::Kill(_oppInfoGroup.Get(), true);
}

void MatchingInfoView::OnPointerClick(engine::ui::PointerEventData&) {
    OnSkipMove();
}

// Raises the flag, then checks it at the end of each frame. Once something else has lowered it, or
// there is no ViewManager, it raises it one more time and ends.
engine::Routine MatchingInfoView::DisableHoverMouse() {
    SetBusy(true);
    while (true) {
        co_await engine::EndOfFrame();
        game::ui::ViewManager* views = game::ui::ViewManager::Instance();
        if (!views || !views->IsPendingShowView()) {
            SetBusy(true);
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void MatchingInfoView::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_playerAvatar", _playerAvatar);
    visitor.Field("_enemyAvatar", _enemyAvatar);
    visitor.Field("_playerName", _playerName);
    visitor.Field("_enemyName", _enemyName);
    visitor.Field("_playerRankPoint", _playerRankPoint);
    visitor.Field("_enemyRankPoint", _enemyRankPoint);
    visitor.Field("_playerAvatarTrans", _playerAvatarTrans);
    visitor.Field("_oppAvatarTrans", _oppAvatarTrans);
    visitor.Field("_playerInfoGroup", _playerInfoGroup);
    visitor.Field("_oppInfoGroup", _oppInfoGroup);
    visitor.Field("_mainGroup", _mainGroup);
    visitor.Field("_animationDuration", _animationDuration);
    visitor.Field("_timeToFadeIn", _timeToFadeIn);
    visitor.Field("_timeToFadeOut", _timeToFadeOut);
    visitor.Field("_moveEaseType", _moveEaseType);
}
