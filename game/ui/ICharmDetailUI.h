#pragma once

#include <memory>

namespace game::net {
struct CharmModel;
}

namespace game::ui {

// What the screen shell needs of the shared charm tooltip panel.
class ICharmDetailUI {
public:
    virtual ~ICharmDetailUI() = default;
    virtual void Show(std::shared_ptr<game::net::CharmModel> model, bool isRight) = 0;
    virtual void Hide() = 0;
};

} // namespace game::ui
