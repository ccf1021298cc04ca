/*
 * Shows one pet in a grid cell and reports a tap on it to the enter-name controller. SetData
 * stores the model first, then requests the picture, sets the frame and raises the event for a
 * chosen pet. The chosen state lives in the shared model, so it outlasts the cell's reuse.
 */
#include "game/ui/AvatarItem.h"

#include "game/ui/EnterNameViewController.h"
#include "game/ui/IScreenDataHolder.h"
#include "game/ui/NewButton.h"

namespace game::ui {

void AvatarItem::SetParts(engine::ui::RawImage* mainImage, engine::GameObject* selectedImage,
                          EnterNameViewController* manager) {
    _mainImage = mainImage;
    _selectedImage = selectedImage;
    _manager = manager;
}

void AvatarItem::SetData(std::shared_ptr<game::net::Models::PetGenesisModel> model) {
    // Stored before the request, since the picture callback compares against it.
    _model = std::move(model);
    if (!_model) {
        return;
    }
    if (IScreenDataHolder* holder = IScreenDataHolder::Get()) {
        engine::Ref<AvatarItem> self(this);
        // Holding the model keeps it alive until the callback, so the pointer comparison cannot
        // match another pet at a reused address.
        auto shown = _model;
        holder->DownloadImage(
            [self, shown](std::shared_ptr<engine::world::Texture> texture) {
                // A recycled cell may show another pet by now.
                if (texture && self && self->_model == shown && self->_mainImage) {
                    self->_mainImage->SetTexture(std::move(texture));
                }
            },
            _model->Name.value_or(""), _model->ImageUrl.value_or(""));
    }
    if (auto* frame = _selectedImage.Get()) {
        frame->SetActive(_model->IsSelected);
    }
    AfterSetData();
}

void AvatarItem::Awake() {
    // Each cell is a copy of the template, and a copy keeps no listeners: bind the cell's own button.
    if (auto* button = GetComponent<NewButton>()) {
        button->AddOnClickListener(this, &AvatarItem::OnSelected);
    }
}

void AvatarItem::AfterSetData() {
    if (_model && _model->IsSelected) {
        _onAfterSetData.Invoke();
    }
}

void AvatarItem::OnSelected() {
    if (!_model) {
        return;
    }
    // Written to the model too, so the frame comes back when SetData shows this pet again. Other
    // models' flags are not cleared here.
    _model->IsSelected = true;
    if (auto* frame = _selectedImage.Get()) {
        frame->SetActive(true);
    }
    if (auto* manager = _manager.Get()) {
        manager->OnSelectAvatar(_model);
    }
}

void AvatarItem::Reflect(engine::Visitor& visitor) {
    ListItem::Reflect(visitor);
    visitor.Field("_mainImage", _mainImage);
    visitor.Field("_selectedImage", _selectedImage);
    visitor.Field("_manager", _manager);
}

} // namespace game::ui
