/*
 * Keeps hidden views ready by ad id and moves one at a time onto the screen and back. SpawnView
 * matches the ad's class name to a template and builds or refreshes its view; ShowView takes that
 * view out of the ready map, and the closing action it installs puts it back. The map and the
 * current view are therefore the shared state, and a view on screen is in the second, not the
 * first. The root must be chosen before the first view is built, as it becomes that view's parent.
 */
#include "framework/modules/advertising/CrossPromoteViewManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Screen.h"

namespace framework::modules::advertising {

// Has to run before the root is chosen, because ChooseRoot copies one of these references and does
// not look again.
void CrossPromoteViewManager::SetRoots(engine::ui::RectTransform* portrait,
                                       engine::ui::RectTransform* landscape) {
    _portraitRect = portrait;
    _landscapeRect = landscape;
}

void CrossPromoteViewManager::Start() {
    ChooseRoot();
}

// Runs its body once, from Start or from the first view built, whichever is earlier. A 1920 by
// 1080 screen gives 1080 < 1920 and so landscape; a square one counts as portrait. A later
// rotation does not move the views.
void CrossPromoteViewManager::ChooseRoot() {
    if (_rootChosen) {
        return;
    }
    _rootChosen = true;
    bool landscape = engine::ui::Screen::Height() < engine::ui::Screen::Width();
    _rect = landscape ? _landscapeRect : _portraitRect;
    if (auto* root = _landscapeRect.Get()) {
        root->GetGameObject()->SetActive(landscape);
    }
    if (auto* root = _portraitRect.Get()) {
        root->GetGameObject()->SetActive(!landscape);
    }
}

// Null both for an id without an entry and for a view destroyed since it was stored, so SpawnView
// builds a new one in either case.
BaseCrossPromoteAdView* CrossPromoteViewManager::LoadedView(const std::string& adId) const {
    const auto* view = _loadedViews.TryGet(adId);
    return view ? view->Get() : nullptr;
}

void CrossPromoteViewManager::SpawnView(const std::shared_ptr<ICrossPromoteAd>& crossPromoteAd) {
    auto* reflectable = dynamic_cast<engine::Reflectable*>(crossPromoteAd.get());
    if (!reflectable) {
        return;
    }
    // The template is found by the ad's run-time class, so a template's name must match that short
    // class name exactly. The first match wins.
    const std::string key = engine::Type::FromObject(*reflectable).ShortName();
    const CrossPromoteViewData* data = nullptr;
    for (const auto& entry : _templates) {
        if (entry.name == key) {
            data = &entry;
            break;
        }
    }
    if (!data) {
        return; // this kind of ad has no view
    }
    // A ready view is filled again in place, so reloading the same ad id does not pile up objects
    // under the root.
    if (BaseCrossPromoteAdView* view = LoadedView(crossPromoteAd->AdId())) {
        view->Initialize(crossPromoteAd);
        view->GetGameObject()->SetActive(false);
        return;
    }
    ChooseRoot(); // the first load can come before the manager's first frame
    const engine::Prefab* prefab = engine::Prefab::Find(data->adView);
    engine::GameObject* object = prefab ? engine::Instantiate(*prefab, _rect.Get()) : nullptr;
    auto* view = object ? object->GetComponent<BaseCrossPromoteAdView>() : nullptr;
    if (!view) {
        engine::Log::Error("[CrossPromote] The view template \"" + data->adView + "\" for " + key +
                           " is not a registered prefab with a view");
        // The prefab was found but carries no view, so the object just made from it is removed
        // instead of being left under the root.
        if (object) {
            engine::Destroy(object);
        }
        return;
    }
    view->Initialize(crossPromoteAd);
    object->SetActive(false);
    _loadedViews[crossPromoteAd->AdId()] = view;
}

void CrossPromoteViewManager::ShowView(const std::shared_ptr<ICrossPromoteAd>& crossPromoteAd,
                                       std::function<void()> openCallback,
                                       std::function<void()> closeCallback) {
    // Closing the old view first lets its caller hear of the close before the new show begins.
    if (BaseCrossPromoteAdView* shown = _currentShowView.Get()) {
        shown->Close(); // its own closing action runs, with its show's close callback
    }
    _currentShowView = nullptr;
    const std::string adId = crossPromoteAd ? crossPromoteAd->AdId() : std::string();
    BaseCrossPromoteAdView* view = LoadedView(adId);
    if (!view) {
        if (closeCallback) {
            closeCallback();
        }
        return;
    }
    // Out of the map while on screen, so that a reload during the show cannot refresh or hide what
    // the player is looking at.
    _loadedViews.Remove(adId);
    _currentShowView = view;
    // Set before anything is told of the opening, so that a show from there can close this one.
    engine::Ref<BaseCrossPromoteAdView> ref(view);
    view->OnClosed = [this, ref, adId, closeCallback] {
        BaseCrossPromoteAdView* closing = ref.Get();
        if (!closing) {
            return;
        }
        closing->OnClosed = nullptr; // one close per show (Close runs a copy of this action)
        closing->GetGameObject()->SetActive(false);
        // Back in the map before the callback runs, so a callback that loads the next creative
        // finds this view and reuses it.
        _loadedViews[adId] = closing;
        if (_currentShowView.Get() == closing) {
            _currentShowView = nullptr;
        }
        if (closeCallback) {
            closeCallback();
        }
    };
    // The object is active and in front of its siblings before Show starts the view's own timing,
    // and the caller hears of the opening last.
    view->GetGameObject()->SetActive(true);
    view->GetTransform()->SetAsLastSibling();
    view->Show();
    if (openCallback) {
        openCallback();
    }
}

void CrossPromoteViewManager::Reflect(engine::Visitor& visitor) {
    core::PersistentSingleton<CrossPromoteViewManager>::Reflect(visitor);
    visitor.Field("_templates", _templates);
    visitor.Field("_portraitRect", _portraitRect);
    visitor.Field("_landscapeRect", _landscapeRect);
}

} // namespace framework::modules::advertising
