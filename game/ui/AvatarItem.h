#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/ListItem.h"
#include "engine/ui/RawImage.h"
#include "game/net/Models/PetGenesisModel.h"

namespace game::ui {

class EnterNameViewController;

// One cell of the avatar grid: the pet's picture and a frame when it is the chosen one.
class AvatarItem : public engine::ui::ListItem {
public:
    void SetData(std::shared_ptr<game::net::Models::PetGenesisModel> model);
    // Bound to the cell's button.
    void OnSelected();
    // Raises the scene's event when the cell shows the chosen avatar.
    virtual void AfterSetData();

    const std::shared_ptr<game::net::Models::PetGenesisModel>& Model() const { return _model; }
    engine::Event<>& OnAfterSetData() { return _onAfterSetData; }
    engine::GameObject* SelectedImage() const { return _selectedImage.Get(); }

    // Scene set-up.
    void SetParts(engine::ui::RawImage* mainImage, engine::GameObject* selectedImage,
                  EnterNameViewController* manager);

    void Awake() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::ui::RawImage> _mainImage;
    engine::Ref<engine::GameObject> _selectedImage;
    engine::Ref<EnterNameViewController> _manager;
    engine::Event<> _onAfterSetData;
    std::shared_ptr<game::net::Models::PetGenesisModel> _model;
};

MENAGERIE_TYPE(AvatarItem, "game::ui::AvatarItem", engine::ui::ListItem)

} // namespace game::ui
