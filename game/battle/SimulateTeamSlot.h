#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/RawImage.h"
#include "game/net/Models/PetGenesisModel.h"

namespace game::battle {

// One pet slot of a simulation team: selected through its toggle, showing the catalogue pet put in it.
class SimulateTeamSlot : public engine::Component {
public:
    // Bound to the slot's toggle.
    void OnValueChanged(bool value) { _isSelected = value; }
    void SetPet(std::shared_ptr<game::net::Models::PetGenesisModel> model);
    const std::shared_ptr<game::net::Models::PetGenesisModel>& GetPet() const { return _petModel; }
    const std::shared_ptr<game::net::Models::PetGenesisModel>& PetModel() const { return _petModel; }
    void RemovePet();
    bool IsSelected() const { return _isSelected; }

    // Scene set-up.
    void SetPetImage(engine::ui::RawImage* petImage) { _petImage = petImage; }
    engine::ui::RawImage* PetImage() const { return _petImage.Get(); }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::ui::RawImage> _petImage;
    bool _isSelected = false;
    std::shared_ptr<game::net::Models::PetGenesisModel> _petModel;
};

MENAGERIE_TYPE(SimulateTeamSlot, "game::battle::SimulateTeamSlot", engine::Component)

} // namespace game::battle
