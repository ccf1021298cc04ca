#pragma once

#include <memory>

namespace game::net {
struct FightModel;
}

namespace game::ui {

// The round result screen under "result_view".
class IResultView {
public:
    virtual ~IResultView() = default;
    virtual void SetDataResult(std::shared_ptr<game::net::FightModel> fightModel) = 0;
};

} // namespace game::ui
