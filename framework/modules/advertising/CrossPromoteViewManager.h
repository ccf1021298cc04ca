#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/PersistentSingleton.h"
#include "framework/modules/advertising/BaseCrossPromoteAdView.h"
#include "framework/modules/advertising/CrossPromoteViewData.h"

namespace framework::modules::advertising {

// Keeps one ready, hidden view per cross-promotion ad id under a portrait or a landscape root, chosen
// once by the screen's shape, and shows one of them at a time.
class CrossPromoteViewManager : public core::PersistentSingleton<CrossPromoteViewManager> {
public:
    // Set by the manager's template.
    void SetTemplates(std::vector<CrossPromoteViewData> templates) { _templates = std::move(templates); }
    void SetRoots(engine::ui::RectTransform* portrait, engine::ui::RectTransform* landscape);

    // Prepares or refreshes the hidden view of an ad after it loaded (or failed to).
    void SpawnView(const std::shared_ptr<ICrossPromoteAd>& crossPromoteAd);
    // Puts the ad's view on screen; openCallback runs when it opens, closeCallback when it closes, or at
    // once when the ad has no view (then openCallback never runs).
    void ShowView(const std::shared_ptr<ICrossPromoteAd>& crossPromoteAd, std::function<void()> openCallback,
                  std::function<void()> closeCallback);

    BaseCrossPromoteAdView* CurrentView() const { return _currentShowView.Get(); }
    BaseCrossPromoteAdView* LoadedView(const std::string& adId) const;
    engine::ui::RectTransform* Root() const { return _rect.Get(); }

    void Start() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    void ChooseRoot();

    std::vector<CrossPromoteViewData> _templates;
    engine::Ref<engine::ui::RectTransform> _portraitRect;
    engine::Ref<engine::ui::RectTransform> _landscapeRect;
    engine::OrderedMap<std::string, engine::Ref<BaseCrossPromoteAdView>> _loadedViews;
    engine::Ref<BaseCrossPromoteAdView> _currentShowView;
    engine::Ref<engine::ui::RectTransform> _rect;
    bool _rootChosen = false;
};

MENAGERIE_TYPE(CrossPromoteViewManager, "framework::modules::advertising::CrossPromoteViewManager",
               engine::Component)

} // namespace framework::modules::advertising
