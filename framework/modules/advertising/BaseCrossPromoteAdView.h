#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "framework/modules/advertising/ICrossPromoteAd.h"

namespace framework::modules::advertising {

// The screen of one cross-promotion ad kind.
class BaseCrossPromoteAdView : public engine::Component {
public:
    // Set by the view manager at each show.
    std::function<void()> OnClosed;

    virtual void Initialize(std::shared_ptr<ICrossPromoteAd> crossPromoteAd) = 0;
    virtual void Close() = 0;
    virtual void Show() {}
};

MENAGERIE_TYPE(BaseCrossPromoteAdView, "framework::modules::advertising::BaseCrossPromoteAdView",
               engine::Component)

} // namespace framework::modules::advertising
