#pragma once

#include <memory>

namespace game::shop::GameplayModel {
class PetModel;
}

namespace game::ui {

// What the screen shell needs of the shop's sell popup.
class ISellPetUI {
public:
    virtual ~ISellPetUI() = default;
    virtual void Show(std::shared_ptr<game::shop::GameplayModel::PetModel> model) = 0;
    // Hides the popup and forgets its pet when it is not hovered, or always when forced.
    virtual void CheckHide(bool isForce) = 0;
};

} // namespace game::ui
