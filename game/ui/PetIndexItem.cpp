/*
 * Fills one cell of the pet index from a pet record and answers the pointer on it. SetItemData
 * writes the figures at once, while the picture comes later through RequestPetPicture, whose
 * callback checks that the cell still holds the same record. The same call looks up the library
 * view that a click later uses to open the detail card. Hovering works on the picture's transform
 * alone, so the cell's own scale stays as its row set it.
 */
#include "game/ui/PetIndexItem.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/ui/IScreenDataHolder.h"
#include "game/ui/IndexTabController.h"
#include "game/ui/LibraryViewController.h"
#include "game/ui/ViewManager.h"

namespace game::ui {

void RequestPetPicture(engine::ui::RawImage* image, const game::net::Models::PetGenesisModel& pet,
                       std::function<bool()> stillShows) {
    IScreenDataHolder* holder = IScreenDataHolder::Get();
    if (!holder || !image) {
        return;
    }
    // The download may end after the image is gone, so the callback holds a Ref it can test
    // instead of the raw pointer. An empty `stillShows` counts as yes.
    engine::Ref<engine::ui::RawImage> target(image);
    holder->DownloadImage(
        [target, stillShows = std::move(stillShows)](std::shared_ptr<engine::world::Texture> texture) {
            // An empty picture is ignored, and so is one for a view that went away or moved on.
            if (texture && target && (!stillShows || stillShows())) {
                target->SetTexture(std::move(texture));
            }
        },
        pet.Name.value_or(""), pet.ImageUrl.value_or(""));
}

void PetIndexItem::SetParts(engine::ui::RawImage* avatar, engine::ui::Image* tierBg, engine::ui::Text* power,
                            engine::ui::Text* health, std::shared_ptr<engine::world::Texture> defaultAvatar) {
    _avatar = avatar;
    _tierBg = tierBg;
    _power = power;
    _health = health;
    _defaultAvatar = std::move(defaultAvatar);
}

void PetIndexItem::SetItemData(std::shared_ptr<game::net::Models::PetGenesisModel> pet) {
    // A null pet stops here with the old texts still in place, but the model is cleared, so a
    // picture still on its way is dropped.
    _model = std::move(pet);
    if (!_model) {
        return;
    }
    // The default picture goes in first, so a reused cell does not show its former pet while the
    // download runs.
    if (_avatar) {
        _avatar->SetTexture(_defaultAvatar);
    }
    std::string tier = std::to_string(_model->Tier);
    if (IScreenDataHolder* holder = IScreenDataHolder::Get(); holder && _tierBg) {
        if (auto sprite = holder->GetTierLibrarySprite(tier)) {
            _tierBg->SetSprite(sprite);
        }
    }
    engine::Ref<PetIndexItem> self(this);
    // Records are compared by pointer. If the cell went from pet A to pet B, A's late picture
    // finds `_model` at B and `asked` at A and is dropped.
    std::shared_ptr<game::net::Models::PetGenesisModel> asked = _model;
    RequestPetPicture(_avatar.Get(), *_model, [self, asked] { return self && self->_model == asked; });
    if (_power) {
        _power->SetText(std::to_string(_model->AttackPower));
    }
    if (_health) {
        _health->SetText(std::to_string(_model->Health));
    }
    ViewManager* views = ViewManager::Instance();
    // Without the view the cell still shows its pet, but clicks do nothing until a later
    // SetItemData finds it.
    _mainController = views ? views->GetViewByName<LibraryViewController>("library_view") : nullptr;
}

void PetIndexItem::ShowPetDetail() {
    LibraryViewController* library = _mainController.Get();
    IndexTabController* index = library ? library->IndexTab() : nullptr;
    if (index && _model) {
        index->ShowPetDetail(_model);
    }
}

void PetIndexItem::OnPointerClick(engine::ui::PointerEventData&) {
    ShowPetDetail();
}

void PetIndexItem::OnPointerEnter(engine::ui::PointerEventData&) {
    if (!_avatar) {
        return;
    }
    // The former sequence ends first, so two never drive the same scale. With the default settings
    // the picture grows to 1.15 in 0.15.
    _scaleSequence.Kill();
    _scaleSequence = engine::tween::Sequence::Create();
    _scaleSequence.Append(engine::tween::Scale(_avatar->GetTransform(),
                                               engine::Vector3(_offsetScale, _offsetScale, 1), _timeScaleUp));
}

void PetIndexItem::OnPointerExit(engine::ui::PointerEventData&) {
    _scaleSequence.Kill(true);
    if (_avatar) {
        // Tweens must be stopped before the scale is set, or a running one would write over it.
        engine::tween::TweenManager::Kill(_avatar->GetTransform());
        _avatar->GetTransform()->SetLocalScale(engine::Vector3::One());
    }
}

void PetIndexItem::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_avatar", _avatar);
    visitor.Field("_tierBg", _tierBg);
    visitor.Field("_power", _power);
    visitor.Field("_health", _health);
    visitor.Field("_defaultAvatar", _defaultAvatar);
    visitor.Field("_offsetScale", _offsetScale);
    visitor.Field("_timeScaleUp", _timeScaleUp);
}

} // namespace game::ui
