/*
 * Shows one battle pet in the world: its picture, numbers, status effects, animations and tooltip.
 * InitView binds a pet model and subscribes to its changes, and each change runs ReloadView, which
 * rewrites the texts, fetches the picture if needed and, in battle, slides the figure to its slot.
 * The animation methods work on two transforms, the figure's own and its picture's, and keep some
 * tweens in members so that a later call can stop them. Callbacks that outlive a call hold a Ref
 * and test it, because the figure can be destroyed before they run. Awake must have taken the rest
 * scales before a scale effect is played, as those effects end by restoring them.
 */
#include "game/battle/PetView.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/world/Sprite.h"
#include "framework/core/ServiceLocator.h"
#include "game/battle/ActionDetail.h"
#include "game/battle/BattleManager.h"
#include "game/battle/PetLevelUI.h"
#include "game/ui/AudioManager.h"
#include "game/ui/GameConstant.h"
#include "game/ui/IScreenDataHolder.h"
#include "game/ui/ViewManager.h"

namespace game::battle {

using engine::Vector3;
using game::ui::GameConstant;
namespace tw = engine::tween;

namespace {
// These helpers let a figure go without a part: an unlinked one is skipped.
void SetObjectActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}
void SetParticleObject(const engine::Ref<engine::world::ParticleEffect>& effect, bool active) {
    if (effect) {
        effect->GetGameObject()->SetActive(active);
    }
}
void PlayParticle(const engine::Ref<engine::world::ParticleEffect>& effect) {
    if (effect) {
        effect->Play(true);
    }
}
} // namespace

// Awake reads the rest scales from these parts, so a part linked after it has run gets no rest
// scale of its own.
void PetView::SetParts(const Parts& p) {
    _mainImage = p.mainImage;
    _healthTxt = p.healthTxt;
    _damageTxt = p.damageTxt;
    _nameTxt = p.nameTxt;
    _infoArea = p.infoArea;
    _levelUI = p.levelUI;
    _flyEffect = p.flyEffect;
    _itemEquipSprite = p.itemEquipSprite;
    _charmEquipGroup = p.charmEquipGroup;
    _poisionEffect = p.poisionEffect;
    _stunEffect = p.stunEffect;
    _shieldEffect = p.shieldEffect;
    _buffEffectActive = p.buffEffectActive;
    _hitEffectActive = p.hitEffectActive;
    _poisionEffectActive = p.poisionEffectActive;
    _goldHitBigEffect = p.goldHitBigEffect;
    _bigLightEffect = p.bigLightEffect;
    _poisonInfo = p.poisonInfo;
    _poisonDamageTxt = p.poisonDamageTxt;
    _poisonTurnTxt = p.poisonTurnTxt;
    _dualImage = p.dualImage;
}

// SetTuning, GetTuning and Reflect list the same values; a new one has to be added to each of
// them, or it is lost when a tuning is copied or the fields are visited.
void PetView::SetTuning(const Tuning& t) {
    _spaceFloat = t.spaceFloat;
    _offsetShowInfoUI = t.offsetShowInfoUI;
    _shakeStrength = t.shakeStrength;
    _timeShake = t.timeShake;
    _timeToJump = t.timeToJump;
    _jumpPower = t.jumpPower;
    _shakeScaleTime = t.shakeScaleTime;
    _shakeScaleStrength = t.shakeScaleStrength;
    _poisionColor = t.poisionColor;
    _rightTeamOffsetXPoisonInfo = t.rightTeamOffsetXPoisonInfo;
    _leftTeamOffsetXPoisonInfo = t.leftTeamOffsetXPoisonInfo;
    _dualPositionY = t.dualPositionY;
}

PetView::Tuning PetView::GetTuning() const {
    Tuning t;
    t.spaceFloat = _spaceFloat;
    t.offsetShowInfoUI = _offsetShowInfoUI;
    t.shakeStrength = _shakeStrength;
    t.timeShake = _timeShake;
    t.timeToJump = _timeToJump;
    t.jumpPower = _jumpPower;
    t.shakeScaleTime = _shakeScaleTime;
    t.shakeScaleStrength = _shakeScaleStrength;
    t.poisionColor = _poisionColor;
    t.rightTeamOffsetXPoisonInfo = _rightTeamOffsetXPoisonInfo;
    t.leftTeamOffsetXPoisonInfo = _leftTeamOffsetXPoisonInfo;
    t.dualPositionY = _dualPositionY;
    return t;
}

// Durations are multiplied by this value, so 0.5 makes a 0.4 move last 0.2.
float PetView::TimeScale() {
    return BattleManager::CurrentTimeScale();
}

// Without a view manager nothing can be pending, so the figure counts as not busy.
bool PetView::IsBusy() {
    game::ui::ViewManager* views = game::ui::ViewManager::Instance();
    return views && views->IsPendingShowView();
}

bool PetView::InBattle() {
    BattleManager* battle = BattleManager::Instance();
    return battle && battle->IsInBattle();
}

void PetView::Awake() {
    // Taken when the figure wakes rather than at its first frame, so an effect played on a figure made in
    // this frame already finds its rest scales.
    _startScale = GetTransform()->LocalScale();
    // The picture is scaled apart from the figure, so ResetToOriginScale needs a rest scale for
    // each.
    if (_mainImage) {
        _startAvatarScale = _mainImage->GetTransform()->LocalScale();
    }
    if (_damageTxt) {
        _startDmgTxtScale = _damageTxt->GetTransform()->LocalScale();
    }
    if (_healthTxt) {
        _startHealthTxtScale = _healthTxt->GetTransform()->LocalScale();
    }
}

void PetView::OnDestroy() {
    Unbind();
}

// A token of 0 means no subscription. Resetting it makes a second call harmless, as when InitView
// is followed by OnDestroy.
void PetView::Unbind() {
    if (_petModel && _dataChangeToken) {
        _petModel->OnDataChange.Unsubscribe(_dataChangeToken);
    }
    _dataChangeToken = 0;
}

void PetView::InitView(std::shared_ptr<game::shop::GameplayModel::PetModel> petModel, bool isRightSide) {
    // Must come before _petModel is replaced: the token belongs to the old model's event and can
    // only be removed there.
    Unbind();
    _petModel = std::move(petModel);
    _isRightSide = isRightSide;
    if (isRightSide && _mainImage) {
        _mainImage->SetFlipX(true);
    }
    if (_petModel && _petModel->PetModelRes()) {
        // The slot is copied from the record here only; BackToTeamLocation uses this copy until
        // the next InitView.
        _indexInView = _petModel->PetModelRes()->SlotInFormation;
    }
    if (_petModel) {
        engine::Ref<PetView> self(this);
        // The handler holds a Ref and not a shared owner, so the model's event does not keep the
        // figure alive.
        _dataChangeToken = _petModel->OnDataChange.Subscribe([self] {
            if (self) {
                self->ReloadView();
            }
        });
    }
    SetActiveFlyEffect(false);
    ReloadView();
}

void PetView::OnDataChanged() {
    ReloadView();
}

// Can be called at any time: without a model or a record it leaves the figure as it is. In battle
// it also starts a move to the slot, so a change of data can shift a figure that stands elsewhere.
void PetView::ReloadView() {
    if (!_petModel || !_petModel->PetModelRes()) {
        return;
    }
    const auto& record = *_petModel->PetModelRes();
    const std::string imageUrl = record.ImageUrl.value_or("");
    // One request at a time: a redraw while the picture is on its way asks for nothing more.
    if (!_mainTexture && !_pictureRequested && !imageUrl.empty()) {
        if (auto* images = game::ui::IScreenDataHolder::Get()) {
            // Set before the request goes out. If the callback ran at once, setting it afterwards
            // would leave the flag on and block later requests.
            _pictureRequested = true;
            engine::Ref<PetView> self(this);
            images->DownloadImage(
                [self](std::shared_ptr<engine::world::Texture> texture) {
                    if (!self) {
                        return;
                    }
                    // Cleared on failure too, so when no texture arrives the next redraw asks
                    // again.
                    self->_pictureRequested = false;
                    if (!texture) {
                        return;
                    }
                    if (self->_mainImage) {
                        self->_mainImage->SetSprite(engine::world::Sprite::FromTexture(texture, 100));
                    }
                    // A kept texture stops further downloads. It is moved only after the sprite
                    // has been made from it.
                    self->_mainTexture = std::move(texture);
                },
                record.Name.value_or(""), imageUrl);
        }
    }
    if (_healthTxt) {
        _healthTxt->SetText(std::to_string(_petModel->Health()));
    }
    if (_damageTxt) {
        _damageTxt->SetText(std::to_string(_petModel->Damage()));
    }
    if (_nameTxt) {
        _nameTxt->SetText(record.Name.value_or(""));
    }
    if (_levelUI) {
        _levelUI->SetData(_petModel->PetModelRes());
        _levelUI->GetGameObject()->SetActive(true);
    }
    if (InBattle()) {
        // Outside battle the figure's position is left to whoever placed it.
        BackToTeamLocation();
    }
}

// The shake changes the scale, so the given rest scale is put back when the tween is killed. The
// transform is held as a Ref because the text may be gone by then.
void PetView::ShakeText(engine::world::WorldText* text, const Vector3& restScale) {
    engine::Ref<engine::Transform> t(text->GetTransform());
    tw::ShakeScale(text->GetTransform(), _shakeScaleTime, _shakeScaleStrength, 10, 90, true)
        .OnKill([t, restScale] {
            if (t) {
                t->SetLocalScale(restScale);
            }
        });
}

void PetView::SetHealth(int value) {
    if (!_petModel) {
        return;
    }
    if (_healthTxt) {
        tw::TweenManager::Kill(_healthTxt.Get(), true);
        // Compared before the model is written below; afterwards the two values would match and
        // the text would not shake.
        if (value != _petModel->Health()) {
            ShakeText(_healthTxt.Get(), _startHealthTxtScale);
        }
    }
    _petModel->SetHealth(value);
}

void PetView::SetPower(int value) {
    if (!_petModel) {
        return;
    }
    if (_damageTxt) {
        tw::TweenManager::Kill(_damageTxt.Get(), true);
        // As with health, only a real change shakes the text: setting 4 over 4 does not, 5 over 4
        // does.
        if (value != _petModel->Damage()) {
            ShakeText(_damageTxt.Get(), _startDmgTxtScale);
        }
    }
    _petModel->SetPower(value);
}

// Poison, stun and shield last, so their objects stay active until HideStatusInfo. The other three
// play a particle once and leave nothing to hide. An unknown status does nothing.
void PetView::ShowStatusInfo(const std::string& status,
                             const std::shared_ptr<game::net::Models::TurnMember>& member) {
    if (status == GameConstant::POISONED_EFFECT) {
        SetParticleObject(_poisionEffect, true);
        if (_mainImage) {
            _mainImage->SetColor(_poisionColor);
        }
        // The member supplies the damage and turn numbers; when it is null the particle and tint
        // still appear, but the panel is not opened.
        ShowPoisonEffectInfo(member);
    } else if (status == GameConstant::STUN_EFFECT) {
        SetParticleObject(_stunEffect, true);
    } else if (status == GameConstant::SHIELD_EFFECT) {
        SetParticleObject(_shieldEffect, true);
    } else if (status == GameConstant::BUFF_EFFECT_ACTIVE) {
        PlayParticle(_buffEffectActive);
    } else if (status == GameConstant::HIT_EFFECT_ACTIVE) {
        PlayParticle(_hitEffectActive);
    } else if (status == GameConstant::POISON_EFFECT_ACTIVE) {
        PlayParticle(_poisionEffectActive);
    }
}

void PetView::HideStatusInfo(const std::string& status) {
    if (status == GameConstant::POISONED_EFFECT) {
        SetParticleObject(_poisionEffect, false);
        if (_mainImage) {
            _mainImage->SetColor(engine::Color::White());
        }
        SetObjectActive(_poisonInfo, false);
    } else if (status == GameConstant::STUN_EFFECT) {
        SetParticleObject(_stunEffect, false);
    } else if (status == GameConstant::SHIELD_EFFECT) {
        SetParticleObject(_shieldEffect, false);
    } else {
        // A status other than the three lasting ones clears all three particles and the tint,
        // which serves as a general reset.
        SetParticleObject(_poisionEffect, false);
        SetParticleObject(_stunEffect, false);
        SetParticleObject(_shieldEffect, false);
        if (_mainImage) {
            _mainImage->SetColor(engine::Color::White());
        }
    }
}

// Answers from the particle object's own active flag, not from a stored state. One-shot statuses
// and unlinked effects give false.
bool PetView::IsStatusShown(const std::string& status) const {
    const engine::Ref<engine::world::ParticleEffect>* effect = nullptr;
    if (status == GameConstant::POISONED_EFFECT) {
        effect = &_poisionEffect;
    } else if (status == GameConstant::STUN_EFFECT) {
        effect = &_stunEffect;
    } else if (status == GameConstant::SHIELD_EFFECT) {
        effect = &_shieldEffect;
    }
    return effect && *effect && (*effect)->GetGameObject()->ActiveSelf();
}

void PetView::ShowPoisonEffectInfo(const std::shared_ptr<game::net::Models::TurnMember>& data) {
    if (!_poisonInfo || !data) {
        return;
    }
    engine::Transform* t = _poisonInfo->GetTransform();
    Vector3 local = t->LocalPosition();
    // Team 1 takes the left offset and any other index the right one. Only x is chosen; y stays as
    // the scene set it and z is flattened to 0.
    local.x = data->TeamIndex == 1 ? _leftTeamOffsetXPoisonInfo : _rightTeamOffsetXPoisonInfo;
    local.z = 0;
    t->SetLocalPosition(local);
    _poisonInfo->SetActive(true);
    if (_poisonDamageTxt) {
        _poisonDamageTxt->SetText(std::to_string(data->DisplayDamage));
    }
    if (_poisonTurnTxt) {
        _poisonTurnTxt->SetText(std::to_string(data->DisplayTurn));
    }
}

PetLevelUI* PetView::LevelUI() const {
    return _levelUI.Get();
}

// Null when no picture is linked; the animation methods test for that before they start a tween.
engine::Transform* PetView::MainAvatarTrans() const {
    return _mainImage ? _mainImage->GetTransform() : nullptr;
}

std::shared_ptr<engine::world::Sprite> PetView::MainSprite() const {
    return _mainImage ? _mainImage->GetSprite() : nullptr;
}

// Empty when there is no model, no record or no id, so callers cannot tell these cases apart.
std::string PetView::PetId() const {
    return _petModel && _petModel->PetModelRes() ? _petModel->PetModelRes()->Id.value_or("") : std::string();
}

// The rotation snaps back at once while the position slides. The tween is returned so that a
// caller can chain the next step; without a picture it is an empty one.
tw::Tween PetView::RePosOfAvatar() {
    engine::Transform* avatar = MainAvatarTrans();
    if (!avatar) {
        return {};
    }
    avatar->SetLocalEulerAngles(Vector3::Zero());
    return tw::LocalMove(avatar, Vector3::Zero(), _timeToJump * TimeScale());
}

// Runs in two stages: the picture first returns to its rest position, then it shakes there. When
// the shake completes, the action is told first and onComplete is called after it. Both stages are
// stored, so StopAvatarVibrateAnim can cut in during either.
void PetView::PlayAvatarPreAttackAnim(EventHandler onComplete, std::shared_ptr<ActionDetail> actionDetail,
                                      bool isLoop) {
    engine::Ref<PetView> self(this);
    _preAttackMove = RePosOfAvatar();
    auto startVibrate = [self, onComplete = std::move(onComplete), actionDetail, isLoop] {
        // Checked again because this runs after the return move, when the figure or its picture
        // may be gone.
        if (!self || !self->MainAvatarTrans()) {
            return;
        }
        // A looping shake is one very long tween: a _timeShake of 0.3 becomes 300. It is meant to
        // be ended by StopAvatarVibrateAnim.
        float duration = isLoop ? self->_timeShake * 1000 : self->_timeShake;
        self->_vibrateTweener =
            tw::ShakePosition(self->MainAvatarTrans(), duration, self->_shakeStrength, 100, 0, false, true)
                .SetEase(tw::Ease::InBounce)
                .OnComplete([self, onComplete, actionDetail] {
                    if (actionDetail) {
                        actionDetail->Completed();
                    }
                    if (onComplete) {
                        onComplete(self.Get(), nullptr);
                    }
                });
    };
    // Only a valid tween can carry the second stage; with an empty one it is called directly.
    if (_preAttackMove.IsValid()) {
        _preAttackMove.OnComplete(std::move(startVibrate));
    } else {
        startVibrate();
    }
}

void PetView::StopAvatarVibrateAnim() {
    // The vibrate starts when the picture is back in place: an attack that comes first stops that too.
    _preAttackMove.Kill();
    _vibrateTweener.Kill();
}

void PetView::PlayAvatarJumpAnim(bool isLoop) {
    engine::Transform* avatar = MainAvatarTrans();
    if (!avatar) {
        return;
    }
    // The jump ends at local zero, the same rest position RePosOfAvatar uses.
    _jumpAvatarSequence = tw::LocalJump(avatar, Vector3::Zero(), _jumpPower, 1, _timeToJump * TimeScale())
                              .SetEase(tw::Ease::Flash);
    if (isLoop) {
        // The loop runs on the picture's transform, which KillAllAnim covers.
        _jumpAvatarSequence.SetLoops(-1, tw::LoopType::Restart);
    }
}

// The end point keeps the current x with y and z at 0, so the figure hops on the spot. numJumps is
// the loop count, with one jump in each loop: 3 gives three loops of a single jump.
void PetView::PlayPetJumpAnim(int jumpPower, int numJumps) {
    Vector3 end(GetTransform()->LocalPosition().x, 0, 0);
    _jumpPetSequence =
        tw::LocalJump(GetTransform(), end, static_cast<float>(jumpPower), 1, _timeToJump * TimeScale())
            .SetLoops(numJumps, tw::LoopType::Yoyo);
}

// Same hop as PlayPetJumpAnim, but the caller gives the duration and the battle's time scale is
// not applied here. Both store their tween in the same member, so StopPetAnim acts on the one
// started last.
void PetView::PlayPetJumpWalk(int jumpPower, float time, int numJumps) {
    Vector3 end(GetTransform()->LocalPosition().x, 0, 0);
    _jumpPetSequence = tw::LocalJump(GetTransform(), end, static_cast<float>(jumpPower), 1, time)
                           .SetLoops(numJumps, tw::LoopType::Yoyo);
}

void PetView::StopPetAnim() {
    _jumpPetSequence.Kill(true);
    Vector3 local = GetTransform()->LocalPosition();
    // A hop can be stopped in mid-air, so the figure is put back on the ground line at its current
    // x.
    GetTransform()->SetLocalPosition({local.x, 0, 0});
}

// Slots spread outward from the team's origin, to the right for the right side and to the left for
// the other. With a spacing of 1.5, slot 2 is at 3 or at -3, and slot 0 is at the origin on both
// sides.
void PetView::BackToTeamLocation() {
    float x = _spaceFloat * static_cast<float>(_indexInView);
    if (!_isRightSide) {
        x = -x;
    }
    tw::LocalMove(GetTransform(), {x, 0, 0}, 0.5f * TimeScale());
}

void PetView::ShakeScaleAnim() {
    // Earlier tweens on this transform are ended first, so a new shake does not start from a scale
    // another one is still changing.
    tw::TweenManager::Kill(GetTransform(), true);
    engine::Ref<PetView> self(this);
    tw::ShakeScale(GetTransform(), _shakeScaleTime * TimeScale(), _shakeScaleStrength, 10, 90, true)
        .SetEase(tw::Ease::InQuad)
        .OnKill([self] {
            if (self) {
                // Restoring on kill brings the figure back to its rest scale even when the shake
                // is cut short.
                self->ResetToOriginScale();
            }
        });
}

void PetView::ResetToOriginScale() {
    GetTransform()->SetLocalScale(_startScale);
    if (engine::Transform* avatar = MainAvatarTrans()) {
        avatar->SetLocalScale(_startAvatarScale);
    }
}

// Ends the tweens on the figure and on its picture, then restores the scales last, so that nothing
// still running can change them again.
void PetView::KillAllAnim() {
    tw::TweenManager::Kill(GetTransform(), true);
    if (engine::Transform* avatar = MainAvatarTrans()) {
        tw::TweenManager::Kill(avatar, true);
    }
    ResetToOriginScale();
}

// The second image copies the picture's current sprite and facing, and the info area and level
// give way to it. The picture then moves to _dualPositionY, and the second image appears only when
// that move completes.
void PetView::ShowDualPetEffect() {
    PlayParticle(_bigLightEffect);
    if (_dualImage) {
        _dualImage->SetSprite(MainSprite());
        _dualImage->SetFlipX(_isRightSide);
    }
    SetObjectActive(_infoArea, false);
    if (_levelUI) {
        _levelUI->GetGameObject()->SetActive(false);
    }
    engine::Transform* avatar = MainAvatarTrans();
    if (!avatar) {
        return;
    }
    // Only the image is captured, since the callback needs nothing else from the figure.
    engine::Ref<engine::world::SpriteRenderer> dual = _dualImage;
    tw::LocalMoveY(avatar, _dualPositionY, _timeToJump * TimeScale()).OnComplete([dual] {
        if (dual) {
            dual->GetGameObject()->SetActive(true);
        }
    });
}

// Restores the info and hides the second image. The picture's height is not changed here;
// RePosOfAvatar is what brings it back to zero.
void PetView::HideDualPetEffect() {
    ShowInfo();
    if (_dualImage) {
        _dualImage->GetGameObject()->SetActive(false);
    }
}

void PetView::ShowInfo() {
    SetObjectActive(_infoArea, true);
    if (_levelUI) {
        _levelUI->GetGameObject()->SetActive(true);
    }
}

void PetView::HideInfo() {
    SetObjectActive(_infoArea, false);
    if (_levelUI) {
        _levelUI->GetGameObject()->SetActive(false);
    }
}

// The charm group is switched on only when its texture has arrived, so no empty frame shows while
// it loads. A failed download leaves the group as it was.
void PetView::ShowEquipCharm(std::shared_ptr<game::net::CharmModel> charmModel) {
    if (!charmModel) {
        return;
    }
    auto* images = game::ui::IScreenDataHolder::Get();
    if (!images) {
        return;
    }
    engine::Ref<PetView> self(this);
    images->DownloadImage(
        [self](std::shared_ptr<engine::world::Texture> texture) {
            if (!self || !texture) {
                return;
            }
            if (self->_itemEquipSprite) {
                self->_itemEquipSprite->SetSprite(engine::world::Sprite::FromTexture(texture, 100));
            }
            SetObjectActive(self->_charmEquipGroup, true);
        },
        charmModel->Name.value_or(""), charmModel->ImageURL.value_or(""));
}

void PetView::HideEquipCharm() {
    SetObjectActive(_charmEquipGroup, false);
}

void PetView::SetActiveFlyEffect(bool isActive) {
    SetObjectActive(_flyEffect, isActive);
}

void PetView::PlaySellPetEffect() {
    PlayParticle(_goldHitBigEffect);
}

void PetView::ShowPetInfoUI(std::shared_ptr<game::shop::GameplayModel::PetModel> model) {
    game::ui::ViewManager* views = game::ui::ViewManager::Instance();
    if (!views) {
        return;
    }
    Vector3 at = GetTransform()->Position();
    float offsetX = std::fabs(_offsetShowInfoUI.x);
    // The tooltip shifts toward the middle of the world, whatever the sign of the tuned offset.
    // With an offset of 1, a figure at x 3 gets 2 and one at -3 gets -2; x 0 counts as the left
    // half and gets 1.
    float x = at.x > 0 ? at.x - offsetX : at.x + offsetX;
    views->ShowPetDetail({x, at.y + _offsetShowInfoUI.y, 0}, std::move(model));
}

// The tooltip belongs to the view manager, not to this figure, so this hides whichever one is
// open.
void PetView::HidePetInfoUI() {
    if (game::ui::ViewManager* views = game::ui::ViewManager::Instance()) {
        views->HidePetDetail();
    }
}

void PetView::OnWorldPointerDown() {
    // The tooltip opens only in battle and while no view is waiting to be shown; the hover sound
    // follows the same rule.
    if (IsBusy() || !InBattle()) {
        return;
    }
    ShowPetInfoUI(_petModel);
    if (auto* audio = framework::core::ServiceLocator::Get<game::ui::AudioManager>("default")) {
        audio->PlayAudio("card_hover");
    }
}

void PetView::OnWorldPointerUp() {
    try {
        if (!IsBusy() && InBattle()) {
            HidePetInfoUI();
        }
    } catch (const std::exception& e) {
        // An error while hiding the tooltip is logged and goes no further than this handler.
        engine::Log::Exception(e);
    }
}

// Lists the linked parts and the tuning. The bound model, the rest scales and the tweens are left
// out, since InitView, Awake and the animation methods set them at run time.
void PetView::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_mainImage", _mainImage);
    visitor.Field("_healthTxt", _healthTxt);
    visitor.Field("_damageTxt", _damageTxt);
    visitor.Field("_nameTxt", _nameTxt);
    visitor.Field("_infoArea", _infoArea);
    visitor.Field("_levelUI", _levelUI);
    visitor.Field("_spaceFloat", _spaceFloat);
    visitor.Field("_offsetShowInfoUI", _offsetShowInfoUI);
    visitor.Field("_flyEffect", _flyEffect);
    visitor.Field("_itemEquipSprite", _itemEquipSprite);
    visitor.Field("_charmEquipGroup", _charmEquipGroup);
    visitor.Field("_shakeStrength", _shakeStrength);
    visitor.Field("_timeShake", _timeShake);
    visitor.Field("_timeToJump", _timeToJump);
    visitor.Field("_jumpPower", _jumpPower);
    visitor.Field("_shakeScaleTime", _shakeScaleTime);
    visitor.Field("_shakeScaleStrength", _shakeScaleStrength);
    visitor.Field("_poisionEffect", _poisionEffect);
    visitor.Field("_stunEffect", _stunEffect);
    visitor.Field("_shieldEffect", _shieldEffect);
    visitor.Field("_poisionColor", _poisionColor);
    visitor.Field("_buffEffectActive", _buffEffectActive);
    visitor.Field("_hitEffectActive", _hitEffectActive);
    visitor.Field("_poisionEffectActive", _poisionEffectActive);
    visitor.Field("_goldHitBigEffect", _goldHitBigEffect);
    visitor.Field("_bigLightEffect", _bigLightEffect);
    visitor.Field("_poisonInfo", _poisonInfo);
    visitor.Field("_poisonDamageTxt", _poisonDamageTxt);
    visitor.Field("_poisonTurnTxt", _poisonTurnTxt);
    visitor.Field("_rightTeamOffsetXPoisonInfo", _rightTeamOffsetXPoisonInfo);
    visitor.Field("_leftTeamOffsetXPoisonInfo", _leftTeamOffsetXPoisonInfo);
    visitor.Field("_dualImage", _dualImage);
    visitor.Field("_dualPositionY", _dualPositionY);
}

} // namespace game::battle
