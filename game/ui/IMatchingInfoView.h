#pragma once

#include <functional>
#include <memory>

namespace game::net {
struct FightModel;
}

namespace game::ui {

// The versus screen the shop opens before a fight: it shows both players, holds the busy flag while shown,
// then hides and calls onComplete.
class IMatchingInfoView {
public:
    virtual ~IMatchingInfoView() = default;
    virtual void Show(std::shared_ptr<game::net::FightModel> fightModel,
                      std::function<void()> onComplete) = 0;
};

} // namespace game::ui
