/*
 * Fills a card from one pet model and animates it in and out. Show resets the card, writes its
 * contents and starts the slide, whose completion fades the description in. StartCloseAnim fades
 * and slides the other way, then clears the controller's IsShowingPetDetail flag, deactivates the
 * object and resets the card. Opening and closing share _moveTweener and _fadeSequence, so a
 * running animation has to be stopped before its opposite starts. _model marks the pet on display,
 * which lets a late picture be recognised as stale.
 */
#include "game/ui/PetDetailLibrary.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/ui/IScreenDataHolder.h"
#include "game/ui/IndexTabController.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/MenuScreenKit.h"
#include "game/ui/PetIndexItem.h"
#include "game/ui/TextFormat.h"

namespace game::ui {

namespace {

// Effect texts are written for dark pictures; the card's figures show in green.
std::string Greened(std::string text) {
    // Both words are six characters long, so the text keeps its length and the search can go on at
    // at + 6: "<color=black>" becomes "<color=green>".
    for (std::size_t at = text.find("=black"); at != std::string::npos; at = text.find("=black", at + 6)) {
        text.replace(at, 6, "=green");
    }
    return text;
}

std::string Upper(std::string text) {
    // Works byte by byte; the unsigned char parameter matters because std::toupper is undefined
    // for negative values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

void PetDetailLibrary::SetParts(const Parts& parts) {
    _mainImage = parts.mainImage;
    _tierBg = parts.tierBg;
    _petCardTag = parts.petCardTag;
    _petTagDecor = parts.petTagDecor;
    _defaultAvatar = parts.defaultAvatar;
    _power = parts.power;
    _health = parts.health;
    _petName = parts.petName;
    _starGroup = parts.starGroup;
    _effectDescription = parts.effectDescription;
    _hintDescription = parts.hintDescription;
    _petCard = parts.petCard;
    _startOffsetX = parts.startOffsetX;
    _timeToMove = parts.timeToMove;
    _descriptionGroup = parts.descriptionGroup;
    _timeToFadeIn = parts.timeToFadeIn;
}

void PetDetailLibrary::Show(std::shared_ptr<game::net::Models::PetGenesisModel> pet) {
    // A null pet leaves the card as it stands, including when the controller returns none for next
    // or previous.
    if (!pet) {
        return;
    }
    // Puts the card back at its start offset with the description transparent, so stepping to
    // another pet slides in just like a first opening.
    Reset();
    if (_mainImage) {
        // Stands in until the requested picture arrives, so the previous pet's picture is not
        // shown beside the new name.
        _mainImage->SetTexture(_defaultAvatar);
    }
    IScreenDataHolder* holder = IScreenDataHolder::Get();
    if (holder) {
        if (auto sprite = holder->GetTierSprite(std::to_string(pet->Tier)); sprite && _tierBg) {
            _tierBg->SetSprite(sprite);
        }
        if (std::optional<PetTagImages> tag = holder->GetPetTagImages(pet->PetTag.value_or(""))) {
            if (_petTagDecor) {
                _petTagDecor->SetSprite(tag->opacityImage);
            }
            if (_petCardTag) {
                _petCardTag->SetSprite(tag->icon);
            }
        }
    }
    // Set before the request, because the check handed over below compares against it.
    _model = pet;
    engine::Ref<PetDetailLibrary> self(this);
    // The check is true only while this component lives and still shows the same pet object; after
    // a step to another pet it turns false for the old request.
    RequestPetPicture(_mainImage.Get(), *pet, [self, pet] { return self && self->_model == pet; });
    if (_power) {
        _power->SetText(std::to_string(pet->AttackPower));
    }
    if (_health) {
        _health->SetText(std::to_string(pet->Health));
    }
    if (_petName) {
        _petName->SetText(pet->Name.value_or(""));
    }
    GetGameObject()->SetActive(true);
    ShowEffectDes(pet->Descriptions);
    if (engine::Transform* stars = _starGroup.Get()) {
        int i = 1;
        for (engine::Transform* star : stars->Children()) {
            // Counts from 1: with Tier 3 and five children, the first three are switched on and
            // the last two off.
            star->GetGameObject()->SetActive(i++ <= pet->Tier);
        }
    }
    StartMoveAnim();
}

void PetDetailLibrary::ShowEffectDes(
    const game::net::ModelList<game::net::Models::EffectDescription>& levels) {
    try {
        std::string effect;
        std::string hints;
        // Shared by all levels, so a term used in several effect texts gets one glossary entry.
        std::set<std::string> used;
        int level = 1;
        if (levels) {
            for (const auto& description : *levels) {
                if (!description) {
                    // A null entry takes no number: a list of A, null, B is written as Level 1 and
                    // Level 2.
                    continue;
                }
                // The colour is replaced before the parameters go in, so the parameter values
                // themselves are not altered.
                std::string text = TextFormat::Format(
                    Greened(LanguageManager::GetResourceByKey(description->Key.value_or(""))),
                    description->GetArrayParams());
                effect += "Level " + std::to_string(level) + "\n" + text + "\n\n";
                ++level;
                if (!description->Hints) {
                    continue;
                }
                for (const auto& hint : *description->Hints) {
                    std::string key = hint ? hint->Key.value_or("") : "";
                    // insert reports false for a key already listed. Null hints are caught first
                    // and never enter the set; hints without a key all count as the empty key, so
                    // only the first is listed.
                    if (!hint || !used.insert(key).second) {
                        continue;
                    }
                    hints += "<color=yellow>" +
                             Upper(LanguageManager::GetResourceByKey(hint->Tittle.value_or(""))) +
                             "</color>" + ": " + Greened(LanguageManager::GetResourceByKey(key)) + "\n";
                }
            }
        }
        // A null or empty list still writes empty strings, which clears the previous pet's texts.
        if (_effectDescription) {
            _effectDescription->SetText(effect);
        }
        if (_hintDescription) {
            _hintDescription->SetText(hints);
        }
    } catch (const std::exception& error) {
        engine::Log::Exception(error);
    }
}

void PetDetailLibrary::StartMoveAnim() {
    engine::Transform* card = _petCard.Get();
    if (!card) {
        return;
    }
    // The callback holds a Ref and not a bare this, so it can tell when the component is gone by
    // the time the slide ends.
    engine::Ref<PetDetailLibrary> self(this);
    _moveTweener = engine::tween::LocalMove(card, engine::Vector3::Zero(), _timeToMove)
                       .SetEase(engine::tween::Ease::Linear)
                       .OnComplete([self] {
                           if (self && self->_descriptionGroup) {
                               // Stored in the member so that a close or Reset during the fade can
                               // stop it.
                               self->_fadeSequence = engine::tween::Sequence::Create();
                               self->_fadeSequence.Append(engine::tween::Fade(self->_descriptionGroup.Get(),
                                                                              1, self->_timeToFadeIn));
                           }
                       });
}

void PetDetailLibrary::StartCloseAnim() {
    if (_descriptionGroup) {
        // A fade-in may still be running; left alive, it would pull the same alpha towards 1 while
        // the new fade pulls it to 0.
        _fadeSequence.Kill();
        _fadeSequence = engine::tween::Sequence::Create();
        _fadeSequence.Append(engine::tween::Fade(_descriptionGroup.Get(), 0, _timeToFadeIn));
    }
    engine::Transform* card = _petCard.Get();
    engine::Ref<PetDetailLibrary> self(this);
    // Shared by the end of the slide and the path without a card, so both leave the same closed
    // state.
    auto finish = [self] {
        if (!self) {
            return;
        }
        if (IndexTabController* index = self->_mainController.Get()) {
            index->IsShowingPetDetail = false;
        }
        self->GetGameObject()->SetActive(false);
        self->Reset();
    };
    if (!card) {
        finish();
        return;
    }
    _moveTweener.Kill();
    _moveTweener = engine::tween::LocalMoveX(card, _startOffsetX, _timeToMove)
                       .SetEase(engine::tween::Ease::Linear)
                       .OnComplete(finish);
}

void PetDetailLibrary::Reset() {
    // The tweens are stopped before position and alpha are written, since a live one would
    // overwrite them again.
    _moveTweener.Kill(true);
    _fadeSequence.Kill(true);
    if (engine::Transform* card = _petCard.Get()) {
        card->SetLocalPosition(engine::Vector3(_startOffsetX, 0, 0));
    }
    if (_descriptionGroup) {
        _descriptionGroup->SetAlpha(0);
    }
}

void PetDetailLibrary::OnClose() {
    StartCloseAnim();
}

void PetDetailLibrary::OnNextPet() {
    // Stepping starts from _model, so it needs an earlier Show as well as a controller.
    if (IndexTabController* index = _mainController.Get(); index && _model) {
        Show(index->GetNextPet(_model));
    }
}

void PetDetailLibrary::OnPrevPet() {
    if (IndexTabController* index = _mainController.Get(); index && _model) {
        Show(index->GetPrevPet(_model));
    }
}

void PetDetailLibrary::Update() {
    if (MenuScreenKit::TakeEscape()) {
        StartCloseAnim();
    }
}

// _mainController is not listed here, so it has to come from SetMainController; _model and the
// tween handles are run-time state.
void PetDetailLibrary::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_mainImage", _mainImage);
    visitor.Field("_tierBg", _tierBg);
    visitor.Field("_petCardTag", _petCardTag);
    visitor.Field("_petTagDecor", _petTagDecor);
    visitor.Field("_defaultAvatar", _defaultAvatar);
    visitor.Field("_power", _power);
    visitor.Field("_health", _health);
    visitor.Field("_petName", _petName);
    visitor.Field("_starGroup", _starGroup);
    visitor.Field("_effectDescription", _effectDescription);
    visitor.Field("_hintDescription", _hintDescription);
    visitor.Field("_petCard", _petCard);
    visitor.Field("_startOffsetX", _startOffsetX);
    visitor.Field("_timeToMove", _timeToMove);
    visitor.Field("_descriptionGroup", _descriptionGroup);
    visitor.Field("_timeToFadeIn", _timeToFadeIn);
}

} // namespace game::ui
