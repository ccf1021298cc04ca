/*
 * Keeps a slot's pet model and its picture in step: SetPet stores the model, requests the picture
 * and shows the image, while RemovePet drops the model and hides the image.
 */
#include "game/battle/SimulateTeamSlot.h"

#include "engine/core/GameObject.h"
#include "game/battle/ScreenServices.h"

namespace game::battle {

void SimulateTeamSlot::SetPet(std::shared_ptr<game::net::Models::PetGenesisModel> model) {
    _petModel = std::move(model);
    // Setting a null model empties the slot, so callers need no separate case for it.
    if (!_petModel) {
        RemovePet();
        return;
    }
    ScreenServices::LoadPicture(_petImage.Get(), _petModel->Name.value_or(""),
                                _petModel->ImageUrl.value_or(""));
    if (auto* image = _petImage.Get()) {
        image->GetGameObject()->SetActive(true);
    }
}

void SimulateTeamSlot::RemovePet() {
    _petModel = nullptr;
    if (auto* image = _petImage.Get()) {
        image->GetGameObject()->SetActive(false);
    }
}

void SimulateTeamSlot::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_petImage", _petImage);
    visitor.Field("_isSelected", _isSelected);
}

} // namespace game::battle
