/*
 * Fills a panel with one pet's stats, description and hint bubbles, then plays its show effect.
 * Show remembers the pet in _petModel and returns early when the same Id is asked for again; Hide
 * forgets it, so the same pet can be opened anew. The picture arrives through a callback, possibly
 * after the panel has moved on, and is matched against _petModel before it is used.
 */
#include "game/ui/PetDetailUI.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/shop/GameplayModel/PetModel.h"
#include "game/ui/BaseTweenEffectHandler.h"
#include "game/ui/IScreenDataHolder.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/TextFormat.h"

namespace game::ui {

void PetDetailUI::SetParts(const Parts& parts) {
    _tierImg = parts.tierImg;
    _tagImage = parts.tagImage;
    _avartar = parts.avartar;
    _petNameTxt = parts.petNameTxt;
    _healthTxt = parts.healthTxt;
    _damageTxt = parts.damageTxt;
    _descriptionTxt = parts.descriptionTxt;
    _tierTxt = parts.tierTxt;
    _hintPanel = parts.hintPanel;
    _hintItems.assign(parts.hintItems.begin(), parts.hintItems.end());
    _hintLocalPosX = parts.hintLocalPosX;
}

void PetDetailUI::Show(std::shared_ptr<game::shop::GameplayModel::PetModel> petModel, bool isRight) {
    // A null petModel and one without a response both end up as null here, and the panel stays
    // unchanged.
    const game::net::Models::PetModel* pet = petModel ? petModel->PetModelRes().get() : nullptr;
    if (!pet) {
        return;
    }
    // Compared by Id, not by object, so a repeated call for the pet on display neither rewrites
    // the panel nor replays the effect.
    if (_petModel && _petModel->PetModelRes() && _petModel->PetModelRes()->Id == pet->Id) {
        return;
    }
    try {
        // Set before the download is requested, because the callback compares against it.
        _petModel = petModel;
        if (_petNameTxt) {
            _petNameTxt->SetText(pet->Name.value_or(""));
        }
        if (_healthTxt) {
            _healthTxt->SetText(std::to_string(pet->Health));
        }
        if (_damageTxt) {
            _damageTxt->SetText(std::to_string(pet->AttackPower));
        }
        if (_tierTxt) {
            _tierTxt->SetText("TIER " + std::to_string(pet->Tier));
        }
        IScreenDataHolder* holder = IScreenDataHolder::Get();
        if (holder) {
            if (auto sprite = holder->GetTierSprite(std::to_string(pet->Tier)); sprite && _tierImg) {
                _tierImg->SetSprite(sprite);
            }
            if (std::optional<PetTagImages> tag = holder->GetPetTagImages(pet->PetTag.value_or(""));
                tag && _tagImage) {
                _tagImage->SetSprite(tag->OtherImage);
            }
            // The callback keeps Refs, so it can test whether the image and the panel still exist
            // when the download ends.
            engine::Ref<engine::ui::RawImage> picture = _avartar;
            engine::Ref<PetDetailUI> self(this);
            holder->DownloadImage(
                [picture, self, petModel](std::shared_ptr<engine::world::Texture> texture) {
                    // If A is shown, then B, and A's picture arrives last, _petModel is already B
                    // and the picture is dropped. The same happens after Hide, when _petModel is
                    // null.
                    if (texture && picture && self && self->_petModel == petModel) {
                        picture->SetTexture(std::move(texture));
                    }
                },
                pet->Name.value_or(""), pet->ImageUrl.value_or(""));
        }
        const game::net::Models::EffectDescription* description = pet->Description.get();
        if (_descriptionTxt) {
            // A pet without a description gets an empty text, which clears the one before it.
            _descriptionTxt->SetText(description ? TextFormat::Format(LanguageManager::GetResourceByKey(
                                                                          description->Key.value_or("")),
                                                                      description->GetArrayParams())
                                                 : "");
        }
        std::vector<HintBubbles::Hint> hints;
        if (description && description->Hints) {
            for (const auto& hint : *description->Hints) {
                // Null hints are left out, while a missing title or key becomes an empty string.
                if (hint) {
                    hints.push_back({hint->Tittle.value_or(""), hint->Key.value_or("")});
                }
            }
        }
        if (HintBubbles::HintsOn() && !hints.empty()) {
            HintBubbles::Show(_hintItems, _hintPanel.Get(), _hintLocalPosX, hints, isRight);
        } else {
            // Needed when hints are off or this pet has none; otherwise the previous pet's bubbles
            // would stay visible.
            HintBubbles::HideAll(_hintItems);
        }
        // Comes last, so the effect starts on a filled panel; an exception in the steps above
        // skips it.
        BaseTweenEffectHandler::ShowOn(GetGameObject());
    } catch (const std::exception& error) {
        engine::Log::Exception(error);
    }
}

void PetDetailUI::Hide() {
    BaseTweenEffectHandler::HideOn(GetGameObject());
    // Lets the next Show of the same Id pass its early return, and makes pictures still under way
    // stale.
    _petModel = nullptr;
    HintBubbles::HideAll(_hintItems);
}

// Covers the scene set-up only; _petModel is run-time state and is set by Show.
void PetDetailUI::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_tierImg", _tierImg);
    visitor.Field("_tagImage", _tagImage);
    visitor.Field("_avartar", _avartar);
    visitor.Field("_petNameTxt", _petNameTxt);
    visitor.Field("_healthTxt", _healthTxt);
    visitor.Field("_damageTxt", _damageTxt);
    visitor.Field("_descriptionTxt", _descriptionTxt);
    visitor.Field("_tierTxt", _tierTxt);
    visitor.Field("_hintPanel", _hintPanel);
    visitor.Field("_hintItems", _hintItems);
    visitor.Field("_hintLocalPosX", _hintLocalPosX);
}

} // namespace game::ui
