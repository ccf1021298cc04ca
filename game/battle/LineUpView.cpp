/*
 * Builds a team's figures from pet models, walks the team in and keeps the figure list and slot
 * indices current as pets come and go. InitData creates the figures and starts a routine that
 * slides this object's transform while the figures hop in turn; the arrival raises
 * OnStartMoveComplete, which stops their animation. Later calls find figures by pet id in the same
 * list. ResetData belongs before the next InitData, which clears the list without destroying the
 * figures.
 */
#include "game/battle/LineUpView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/PetLevelUI.h"
#include "game/battle/PetView.h"

namespace game::battle {

namespace tw = engine::tween;

void LineUpView::SetTuning(const Tuning& tuning) {
    _tuning = tuning;
}

void LineUpView::Start() {
    // Recorded once only: a second run after the walk would take the walked-in place for the rest
    // place that ResetData returns to.
    if (!_hasOldPosition) {
        engine::Vector3 local = GetTransform()->LocalPosition();
        _oldPosition = {local.x, local.y};
        _hasOldPosition = true;
    }
}

PetView* LineUpView::CreateFigure(std::shared_ptr<game::shop::GameplayModel::PetModel> model) {
    if (!_viewTemplate) {
        return nullptr;
    }
    PetView* view = engine::Instantiate(_viewTemplate.Get(), GetTransform());
    if (!view) {
        return nullptr;
    }
    view->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
    view->GetTransform()->SetLocalEulerAngles(engine::Vector3::Zero());
    view->GetGameObject()->SetActive(true);
    view->InitView(std::move(model), _isRightSide);
    return view;
}

void LineUpView::InitData(const std::vector<std::shared_ptr<game::shop::GameplayModel::PetModel>>& data,
                          bool isRight) {
    // The first fight may be set up before the line-up's first frame: its rest place is where it stands now.
    Start();
    _petViews.clear();
    _isRightSide = isRight;
    for (const auto& state : data) {
        PetView* view = CreateFigure(state);
        if (!view) {
            continue;
        }
        _petViews.emplace_back(view);
        // The event can outlive a figure, so the handler keeps a Ref and tests it; the token lets
        // ResetData unsubscribe it.
        engine::Ref<PetView> ref(view);
        _figureTokens.push_back(OnStartMoveComplete.Subscribe([ref] {
            if (ref) {
                ref->StopPetAnim();
            }
        }));
    }
    // The right team sets off when the left one's slide is due to end: with the default tuning the
    // left waits 0.2 seconds and the right 0.2 + 1.0 = 1.2.
    _walkRoutine = StartRoutine(
        StartMoveAnimation(isRight ? _tuning.delayTime + _tuning.duringTime : _tuning.delayTime));
}

engine::Routine LineUpView::StartMoveAnimation(float delayTime) {
    co_await engine::WaitForSeconds(delayTime);
    float x = _isRightSide ? _tuning.offsetMargin : -_tuning.offsetMargin;
    engine::Ref<LineUpView> self(this);
    // Not awaited, so the slide and the hops below run at the same time.
    _walkTween =
        tw::LocalMoveX(GetTransform(), x, _tuning.duringTime).SetEase(tw::Ease::Flash).OnComplete([self] {
            if (self) {
                self->OnStartMoveComplete.Invoke();
            }
        });
    // Hops follow the slot index, not the list order, and slots may have gaps. With figures at 0
    // and 2 the highest is 2, slot 1 is skipped and there is a single pause. An empty team leaves
    // -1 and the loop never runs.
    int highest = -1;
    for (const auto& view : _petViews) {
        if (view) {
            highest = std::max(highest, view->IndexInView());
        }
    }
    for (int index = 0; index <= highest; ++index) {
        PetView* figure = nullptr;
        for (const auto& view : _petViews) {
            if (view && view->IndexInView() == index) {
                figure = view.Get();
                break;
            }
        }
        if (!figure) {
            continue; // an empty slot costs no time
        }
        figure->PlayPetJumpWalk(_tuning.jumpPower, _tuning.timeJumpWalk, _tuning.numJump);
        if (index < highest) {
            co_await engine::WaitForSeconds(_tuning.timeSpace);
        }
    }
}

PetView* LineUpView::AddPet(std::shared_ptr<game::shop::GameplayModel::PetModel> newPetModel) {
    PetView* view = CreateFigure(std::move(newPetModel));
    if (!view) {
        return nullptr;
    }
    int index = view->IndexInView();
    // Only an active figure holds its slot; a hidden one there does not make the others move.
    bool taken = std::any_of(_petViews.begin(), _petViews.end(), [index](const engine::Ref<PetView>& v) {
        return v && v->IndexInView() == index && v->GetGameObject()->ActiveSelf();
    });
    if (taken) {
        for (const auto& v : _petViews) {
            // Figures from the slot upwards move one place up, hidden ones too, but summoned pets
            // keep theirs. A pet added at 1 beside ordinary pets at 0, 1 and 2 leaves those at 0,
            // 2 and 3. The new figure joins the list afterwards, so it is not shifted itself.
            if (v && v->IndexInView() >= index && !(v->PetModel() && v->PetModel()->IsSummonPet())) {
                v->SetIndexView(v->IndexInView() + 1);
                v->BackToTeamLocation();
            }
        }
    }
    _petViews.emplace_back(view);
    return view;
}

// Reuses the hidden figure rather than creating one, so it works only while the figure is still in
// the list; after RemovePet the look-up finds nothing.
PetView* LineUpView::ResurrectPet(const std::string& petId, int formationOder, int health, int power) {
    PetView* view = GetPetView(petId);
    if (!view) {
        return nullptr;
    }
    view->SetHealth(health);
    view->SetPower(power);
    view->SetIndexView(formationOder);
    view->GetGameObject()->SetActive(true);
    view->BackToTeamLocation();
    return view;
}

PetView* LineUpView::GetPetView(const std::string& petId) const {
    for (const auto& view : _petViews) {
        if (view && view->PetModel() && view->PetModel()->PetModelRes() &&
            view->PetModel()->PetModelRes()->Id.value_or("") == petId) {
            return view.Get();
        }
    }
    return nullptr;
}

void LineUpView::JumpAllTeam(PetView* ignoreView) {
    for (const auto& view : _petViews) {
        if (view && view.Get() != ignoreView) {
            view->PlayAvatarJumpAnim(false);
        }
    }
}

// Drops the figure from the list without destroying it or closing its gap; ReSortIndex does the
// latter.
void LineUpView::RemovePet(const std::string& petId) {
    PetView* view = GetPetView(petId);
    std::erase_if(_petViews, [view](const engine::Ref<PetView>& v) { return v.Get() == view; });
}

// Closes a gap in the numbering: from index 2, figures at 0, 2 and 3 become 0, 1 and 2. Unlike
// AddPet, it does not send them to their new places.
void LineUpView::ReSortIndex(int fromIndex) {
    for (const auto& view : _petViews) {
        if (view && view->IndexInView() >= fromIndex) {
            view->SetIndexView(view->IndexInView() - 1);
        }
    }
}

void LineUpView::ResetData() {
    // A walk still under way ends here: its arrival would otherwise start the next fight's playback.
    StopRoutine(_walkRoutine);
    _walkTween.Kill();
    for (const auto& view : _petViews) {
        if (!view) {
            continue;
        }
        // The experience steps go back to their pool before the figure goes.
        if (PetLevelUI* level = view->LevelUI()) {
            level->PoolItem();
        }
        // Its tweens end silently with it: no step of an unfinished action runs on a figure that is going.
        engine::Destroy(view->GetGameObject());
    }
    _petViews.clear();
    for (auto token : _figureTokens) {
        OnStartMoveComplete.Unsubscribe(token);
    }
    _figureTokens.clear();
    // The next walk then starts from the same spot. Only x and y were recorded, so z is set to 0.
    GetTransform()->SetLocalPosition({_oldPosition.x, _oldPosition.y, 0});
}

void LineUpView::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_viewTemplate", _viewTemplate);
    visitor.Field("_delayTime", _tuning.delayTime);
    visitor.Field("_duringTime", _tuning.duringTime);
    visitor.Field("_offsetMargin", _tuning.offsetMargin);
    visitor.Field("_timeSpace", _tuning.timeSpace);
    visitor.Field("_jumpPower", _tuning.jumpPower);
    visitor.Field("_numJump", _tuning.numJump);
    visitor.Field("_timeJumpWalk", _tuning.timeJumpWalk);
}

} // namespace game::battle
