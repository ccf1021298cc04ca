/*
 * Keeps a charm icon in step with its model and animates it under the pointer. SetData stores the
 * model, asks for the picture, sets the frames and raises OnSetData without waiting for the
 * download, so listeners can run before the picture is there. The hover calls open and close the
 * detail through the ViewManager and scale the icon, and IsPending, set from outside, holds them
 * back during a drag.
 */
#include "game/ui/CharmItem.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "framework/core/ServiceLocator.h"
#include "game/ui/AudioManager.h"
#include "game/ui/GameConstant.h"
#include "game/ui/IScreenDataHolder.h"
#include "game/ui/ViewManager.h"

namespace game::ui {

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) {
        object->SetActive(show);
    }
}
} // namespace

void CharmItem::SetData(std::shared_ptr<game::net::CharmModel> model) {
    _model = std::move(model);
    if (!_model) {
        // Listeners hear about a null charm too, but the picture and frames keep what they last
        // showed.
        OnSetData.Invoke();
        return;
    }
    auto* images = IScreenDataHolder::Get();
    if (images) {
        engine::Ref<CharmItem> self(this);
        // Kept for the callback, which compares model objects and not names: setting an equal
        // charm held in another object also makes this picture late.
        std::shared_ptr<game::net::CharmModel> asked = _model;
        images->DownloadImage(
            [self, asked](std::shared_ptr<engine::world::Texture> texture) {
                // A late picture for an icon that went away, or that shows another charm by now, is dropped.
                if (!self || !texture || self->_model != asked) {
                    return;
                }
                if (self->_mainImage) {
                    self->_mainImage->SetTexture(texture);
                }
                if (self->_maskedImg) {
                    // The masked copy gets the texture although it is hidden next, so it already
                    // carries this charm's picture if it is shown again.
                    self->_maskedImg->SetTexture(texture);
                    self->_maskedImg->GetGameObject()->SetActive(false);
                }
            },
            _model->Name.value_or(""), _model->ImageURL.value_or(""));
        const std::string rarity = _model->Rarity.value_or("");
        // A charm without a rarity, or with one that has no sprite, leaves the frame as it was.
        if (!rarity.empty() && _tierBg) {
            if (auto sprite = images->GetTierCharmSprite(rarity, true)) {
                _tierBg->SetSprite(sprite);
            }
        }
    }
    Show(_effectedFrame, _model->Activated);
    Show(_unAvailbleFrame, _model->Unbuyable || _model->Unusable);
    if (_typeFrame) {
        // Anything but the active class counts as passive, including a charm with no effect at
        // all.
        bool active = _model->CharmEffect && _model->CharmEffect->Class.value_or("") == GameConstant::ACTIVE;
        _typeFrame->SetSprite(active ? _activeFrameSprite : _passiveFrameSprite);
        if (_typeTittle) {
            _typeTittle->SetText(active ? GameConstant::ACTIVE : GameConstant::PASSIVE);
        }
        _typeFrame->GetGameObject()->SetActive(true);
    }
    OnSetData.Invoke();
}

void CharmItem::OnHoldEnter() {
    if (IsPending) {
        return;
    }
    // Repeated enters make one sound: the flag is set below and stays set until OnHoldExit clears
    // it.
    if (!_isHovering) {
        if (auto* audio = framework::core::ServiceLocator::Get<AudioManager>("default")) {
            audio->PlayAudio("card_hover");
        }
    }
    if (ViewManager* views = ViewManager::Instance(); views && _model) {
        engine::Vector3 at =
            GetTransform()->Position() + engine::Vector3(_offsetShowDetail.x, _offsetShowDetail.y, 0);
        views->ShowCharmDetail(at, _model);
    }
    ScaleUp();
    _isHovering = true;
}

void CharmItem::OnHoldExit() {
    if (ViewManager* views = ViewManager::Instance()) {
        // Done before the IsPending test, so a pointer that leaves during a drag still closes the
        // detail, while the scale and the hover flag stay untouched.
        views->HideCharmDetail();
    }
    if (IsPending) {
        return;
    }
    ScaleDown();
    _isHovering = false;
}

void CharmItem::OnSelected() {
    Show(_selectedFrame, true);
    PlayOnClickEffect();
}

void CharmItem::OnDeselected() {
    Show(_selectedFrame, false);
}

void CharmItem::PlayOnClickEffect() {
    if (_onClickEffect) {
        _onClickEffect->Play(true);
    }
}

void CharmItem::PlayBigEffect() {
    if (_playBigEffect) {
        _playBigEffect->Play(true);
    }
}

void CharmItem::ScaleUp() {
    // The earlier growth is stopped first, or two sequences would drive the same scale when the
    // pointer returns quickly.
    _scaleSequence.Kill();
    _scaleSequence = engine::tween::Sequence::Create();
    _scaleSequence.Append(
        engine::tween::Scale(GetTransform(), engine::Vector3(_offsetScale, _offsetScale, 0), _timeScaleUp));
}

void CharmItem::ScaleDown() {
    _scaleSequence.Kill();
    // Tweens on the transform are stopped as well as the sequence, so none can overwrite the scale
    // set next. The icon snaps back to full size without a tween.
    engine::tween::TweenManager::Kill(GetTransform());
    GetTransform()->SetLocalScale(engine::Vector3::One());
}

void CharmItem::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_tierBg", _tierBg);
    visitor.Field("_mainImage", _mainImage);
    visitor.Field("_maskedImg", _maskedImg);
    visitor.Field("_unAvailbleFrame", _unAvailbleFrame);
    visitor.Field("_effectedFrame", _effectedFrame);
    visitor.Field("_selectedFrame", _selectedFrame);
    visitor.Field("_onClickEffect", _onClickEffect);
    visitor.Field("_playBigEffect", _playBigEffect);
    visitor.Field("_typeFrame", _typeFrame);
    visitor.Field("_activeFrameSprite", _activeFrameSprite);
    visitor.Field("_passiveFrameSprite", _passiveFrameSprite);
    visitor.Field("_typeTittle", _typeTittle);
    visitor.Field("_offsetShowDetail", _offsetShowDetail);
    visitor.Field("_offsetScale", _offsetScale);
    visitor.Field("_timeScaleUp", _timeScaleUp);
}

} // namespace game::ui
