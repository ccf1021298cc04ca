/*
 * Fills a panel with one charm's picture, texts, tier background, hints and charge counter, and
 * opens or closes it through its effect. Show records the model before it fills anything, and the
 * picture request, which may finish much later, checks against that record. Hide clears it, so a
 * late picture is dropped and the same charm can be shown again.
 */
#include "game/ui/CharmDetailUI.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ui/BaseTweenEffectHandler.h"
#include "game/ui/GameConstant.h"
#include "game/ui/IScreenDataHolder.h"
#include "game/ui/LanguageManager.h"

namespace game::ui {

// The images may hold nulls, and an empty stillShows means that the picture is applied in any
// case. A null texture leaves the images as they were.
void RequestCharmPicture(const game::net::CharmModel& charm, std::vector<engine::ui::RawImage*> images,
                         std::function<bool()> stillShows) {
    IScreenDataHolder* holder = IScreenDataHolder::Get();
    if (!holder) {
        return;
    }
    // Held as Refs and tested on arrival, since a target may be gone by then.
    std::vector<engine::Ref<engine::ui::RawImage>> targets(images.begin(), images.end());
    holder->DownloadImage(
        [targets, stillShows = std::move(stillShows)](std::shared_ptr<engine::world::Texture> texture) {
            if (!texture || (stillShows && !stillShows())) {
                return;
            }
            for (const auto& target : targets) {
                if (target) {
                    target->SetTexture(texture);
                }
            }
        },
        charm.Name.value_or(""), charm.ImageURL.value_or(""));
}

void CharmDetailUI::SetParts(const Parts& parts) {
    _avartar = parts.avartar;
    _clonAvatar = parts.clonAvatar;
    _tierBg = parts.tierBg;
    _charmNameTxt = parts.charmNameTxt;
    _descriptionTxt = parts.descriptionTxt;
    _stackTxt = parts.stackTxt;
    _hintPanel = parts.hintPanel;
    _hintItems.assign(parts.hintItems.begin(), parts.hintItems.end());
    _hintLocalPosX = parts.hintLocalPosX;
}

// A MaxCharge of 0 gives an empty text, which makes Show hide the counter. With 2 of 5 charges, an
// active charm counts down what is left, "ACTIVATION: 3", and others count up, "STACK: 2/5".
std::string CharmDetailUI::CounterText(const game::net::CharmModel& model) {
    if (model.MaxCharge == 0) {
        return "";
    }
    bool active = model.CharmEffect && model.CharmEffect->Class.value_or("") == GameConstant::ACTIVE;
    return active ? "ACTIVATION: " + std::to_string(model.MaxCharge - model.CurrentCharge)
                  : "STACK: " + std::to_string(model.CurrentCharge) + "/" + std::to_string(model.MaxCharge);
}

void CharmDetailUI::Show(std::shared_ptr<game::net::CharmModel> model, bool isRight) {
    // The charm already on the panel is not filled in again, so repeated calls do not restart the
    // opening effect.
    if (!model || (_model && _model->IsExact(model->Id.value_or("")))) {
        return;
    }
    try {
        _model = model;
        if (_charmNameTxt) {
            _charmNameTxt->SetText(model->Name.value_or(""));
        }
        engine::Ref<CharmDetailUI> self(this);
        // Compares model objects, so a picture for an earlier charm cannot replace the present
        // one.
        RequestCharmPicture(*model, {_avartar.Get(), _clonAvatar.Get()},
                            [self, model] { return self && self->_model == model; });
        // A charm without its effect shows no text and no hints rather than failing.
        const game::net::CharmEffect* effect = model->CharmEffect.get();
        if (_descriptionTxt) {
            _descriptionTxt->SetText(
                effect ? LanguageManager::GetResourceByKey(effect->DescriptionKey.value_or("")) : "");
        }
        const std::string rarity = model->Rarity.value_or("");
        if (IScreenDataHolder* holder = IScreenDataHolder::Get(); holder && !rarity.empty() && _tierBg) {
            if (auto sprite = holder->GetTierCharmSprite(rarity, false)) {
                _tierBg->SetSprite(sprite);
            }
        }
        std::vector<HintBubbles::Hint> hints;
        if (effect && effect->Hints) {
            for (const auto& hint : *effect->Hints) {
                if (hint) {
                    hints.push_back({hint->Tittle.value_or(""), hint->Key.value_or("")});
                }
            }
        }
        if (HintBubbles::HintsOn() && !hints.empty()) {
            HintBubbles::Show(_hintItems, _hintPanel.Get(), _hintLocalPosX, hints, isRight);
        } else {
            // Needed even with no hints to show: bubbles of the previous charm may still be open.
            HintBubbles::HideAll(_hintItems);
        }
        if (_stackTxt) {
            std::string counter = CounterText(*model);
            _stackTxt->GetGameObject()->SetActive(!counter.empty());
            _stackTxt->SetText(counter);
        }
        // Comes after the filling, so the panel does not open with the previous charm's texts.
        BaseTweenEffectHandler::ShowOn(GetGameObject());
    } catch (const std::exception& error) {
        engine::Log::Exception(error);
    }
}

void CharmDetailUI::Hide() {
    BaseTweenEffectHandler::HideOn(GetGameObject());
    // Cleared without waiting for the hide effect to end, so a Show during it is not taken for a
    // repeat.
    _model = nullptr;
    HintBubbles::HideAll(_hintItems);
}

void CharmDetailUI::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_avartar", _avartar);
    visitor.Field("_clonAvatar", _clonAvatar);
    visitor.Field("_tierBg", _tierBg);
    visitor.Field("_charmNameTxt", _charmNameTxt);
    visitor.Field("_descriptionTxt", _descriptionTxt);
    visitor.Field("_stackTxt", _stackTxt);
    visitor.Field("_hintPanel", _hintPanel);
    visitor.Field("_hintItems", _hintItems);
    visitor.Field("_hintLocalPosX", _hintLocalPosX);
}

} // namespace game::ui
