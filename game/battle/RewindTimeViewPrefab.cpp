/*
 * Builds the time-warp splash and connects its clip to its view. The clip is an animator state
 * with only a name and a length, so it serves as a timer: when it ends, the view's OnEndClip
 * starts the fade. With 1.2 s of clip and 0.5 s of fade, a showing lasts about 1.7 s.
 */
#include "game/battle/RewindTimeViewPrefab.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/world/Animator.h"
#include "engine/world/AnimatorController.h"
#include "game/battle/RewindTimeView.h"
#include "game/battle/ScreenKit.h"
#include "game/ui/ScreenStyle.h"
#include "game/ui/UiFactory.h"

namespace game::battle {

using engine::GameObject;
using game::ui::ScreenStyle;
using game::ui::UiFactory;

RewindTimeView* RewindTimeViewPrefab::Build(engine::Transform* parent) {
    GameObject* root = UiFactory::CreateStretched("RewindTimeView", parent);
    root->AddComponent<engine::ui::Image>()->SetColor({0.16f, 0.08f, 0.3f, 0.94f});
    auto* group = root->AddComponent<engine::ui::CanvasGroup>();
    engine::ui::Image* ring =
        UiFactory::CreateImage("Ring", root->GetTransform(), {0, 60}, {360, 360}, {0.55f, 0.4f, 0.95f, 0.5f});
    ring->SetRaycastTarget(false);
    ScreenKit::LocalizedLabel("Title", root->GetTransform(), "battlescreen_time_warp", "Time Warp", 120,
                              ScreenStyle::Gold, {0, 60}, {1400, 180});
    ScreenKit::LocalizedLabel("Subtitle", root->GetTransform(), "battlescreen_time_warp_des",
                              "The shop turns back in time", 44, ScreenStyle::Text, {0, -120}, {1400, 80});

    // The controller has this single state, which RewindTimeView::OnEnable looks up as the default
    // state and plays by name.
    auto controller = std::make_shared<engine::world::AnimatorController>();
    engine::world::AnimatorState clip;
    clip.name = ClipName;
    clip.length = ClipSeconds;
    controller->states.push_back(clip);
    auto* animator = root->AddComponent<engine::world::Animator>();
    animator->SetController(controller);

    auto* view = root->AddComponent<RewindTimeView>();
    view->SetParts(group, FadeSeconds);
    // The subscription can outlive the view, hence the checked reference.
    engine::Ref<RewindTimeView> self(view);
    animator->ClipEnded().Subscribe([self](const std::string&) {
        if (self) {
            self->OnEndClip();
        }
    });
    // Switched off last, once everything is wired, so that the next activation runs OnEnable with
    // all parts in place.
    root->SetActive(false);
    return view;
}

} // namespace game::battle
