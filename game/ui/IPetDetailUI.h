#pragma once

#include <memory>

namespace game::shop::GameplayModel {
class PetModel;
}

namespace game::ui {

// What the screen shell needs of the shared pet tooltip panel, which the shop phase provides.
class IPetDetailUI {
public:
    virtual ~IPetDetailUI() = default;
    virtual void Show(std::shared_ptr<game::shop::GameplayModel::PetModel> petModel, bool isRight) = 0;
    virtual void Hide() = 0;
};

} // namespace game::ui
