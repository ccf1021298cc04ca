/*
 * Fills one pet card of a result line-up and opens the pet tooltip from it. SetParts links the
 * scene objects first; SetData then writes a record into them and keeps a wrapped copy of its
 * pointer in _petModel. The pointer handlers depend on that model: entering a card that has had no
 * data does nothing.
 */
#include "game/battle/PetInResultView.h"

#include "game/battle/ScreenServices.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/ViewManager.h"

namespace game::battle {

// The links may be null. SetData tests each text before writing to it, and a null target makes the
// tooltip use the card's own transform.
void PetInResultView::SetParts(const Parts& parts) {
    _target = parts.target;
    _levelTxt = parts.levelTxt;
    _petName = parts.petName;
    _damageTxt = parts.damageTxt;
    _healthTxt = parts.healthTxt;
    _avatar = parts.avatar;
    _offsetShowDetail = parts.offsetShowDetail;
}

// A null record returns before anything is touched, so the card keeps what it showed before.
void PetInResultView::SetData(std::shared_ptr<game::net::Models::PetModel> petModel, bool isFlip) {
    if (!petModel) {
        return;
    }
    // The tooltip takes the gameplay wrapper, not the network record, so it is built here once and
    // reused on each hover.
    _petModel = std::make_shared<game::shop::GameplayModel::PetModel>(petModel, false);
    const auto& pet = *petModel;
    if (auto* text = _petName.Get()) {
        text->SetText(pet.Name.value_or(""));
    }
    if (auto* text = _levelTxt.Get()) {
        using game::ui::LanguageManager;
        // At the maximum level the label stands alone; otherwise the number follows it, so level 7
        // gives the label, a space and "7".
        text->SetText(pet.IsMaxLevel ? LanguageManager::GetResourceByKey("pet_pet_max_level_label")
                                     : LanguageManager::GetResourceByKey("pet_pet_level_label") + " " +
                                           std::to_string(pet.Level));
    }
    ScreenServices::LoadPicture(_avatar.Get(), pet.Name.value_or(""), pet.ImageUrl.value_or(""));
    if (isFlip) {
        if (auto* avatar = _avatar.Get()) {
            engine::Vector3 euler = avatar->GetTransform()->LocalEulerAngles();
            // Half a turn about y mirrors the picture to face the other way; x and z keep their
            // angles.
            avatar->GetTransform()->SetLocalEulerAngles({euler.x, 180, euler.z});
        }
    }
    if (auto* text = _damageTxt.Get()) {
        text->SetText(std::to_string(pet.AttackPower));
    }
    if (auto* text = _healthTxt.Get()) {
        text->SetText(std::to_string(pet.Health));
    }
}

void PetInResultView::OnPointerEnter(engine::ui::PointerEventData&) {
    game::ui::ViewManager* views = game::ui::ViewManager::Instance();
    if (!views || !_petModel) {
        return;
    }
    // The tooltip is placed from the target in world space, raised by the offset: a target at y 2
    // with an offset of 1.5 gives y 3.5.
    engine::Transform* at = _target ? _target.Get() : GetTransform();
    engine::Vector3 position = at->Position();
    position.y += _offsetShowDetail;
    views->ShowPetDetail(position, _petModel);
}

void PetInResultView::OnPointerExit(engine::ui::PointerEventData&) {
    if (game::ui::ViewManager* views = game::ui::ViewManager::Instance()) {
        views->HidePetDetail();
    }
}

void PetInResultView::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_target", _target);
    visitor.Field("_levelTxt", _levelTxt);
    visitor.Field("_petName", _petName);
    visitor.Field("_damageTxt", _damageTxt);
    visitor.Field("_healthTxt", _healthTxt);
    visitor.Field("_avatar", _avatar);
    visitor.Field("_offsetShowDetail", _offsetShowDetail);
}

} // namespace game::battle
