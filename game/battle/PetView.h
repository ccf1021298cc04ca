/*
 * Declares the world component that draws one pet and offers the short animations that battle
 * actions chain together. The prefab hands its child objects over through SetParts, and InitView
 * supplies the shared pet model and the side it stands on. Displayed numbers can be set in two
 * ways: through a redraw from the model, or directly by an action through SetHealth and SetPower,
 * so a hit can change them at its own moment. The tween handles and the rest scales are state
 * shared by the animations.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/world/IWorldPointerHandler.h"
#include "engine/world/ParticleEffect.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/Texture.h"
#include "engine/world/WorldText.h"
#include "game/battle/EventHandler.h"
#include "game/net/CharmModel.h"
#include "game/net/Models/TurnMember.h"
#include "game/shop/GameplayModel/PetModel.h"

namespace game::battle {

// Forward declarations are enough here because the header holds these types only behind pointers
// and references. A source file that uses their members needs their own headers, as
// RangeDmgAction.cpp does for ActionDetail.
class ActionDetail;
class PetLevelUI;

// One pet on screen, in a battle line-up and in a shop line-up slot alike: picture, name, health, attack,
// level and experience, lasting status effects, the poison panel and a charm badge, bound to a client pet
// state whose changes redraw it. It offers the small animations the actions are built from. In a battle,
// holding the pointer on it shows the pet's tooltip.
class PetView : public engine::Component, public engine::world::IWorldPointerHandler {
public:
    // The template's parts, set by its prefab.
    struct Parts {
        // Raw pointers serve for the handover only: the view has an engine::Ref field for each
        // entry of this struct. All start as null, so a part left unset by the builder is absent,
        // not undefined.
        engine::world::SpriteRenderer* mainImage = nullptr;
        engine::world::WorldText* healthTxt = nullptr;
        engine::world::WorldText* damageTxt = nullptr;
        engine::world::WorldText* nameTxt = nullptr;
        engine::GameObject* infoArea = nullptr;
        PetLevelUI* levelUI = nullptr;
        engine::GameObject* flyEffect = nullptr;
        engine::world::SpriteRenderer* itemEquipSprite = nullptr;
        engine::GameObject* charmEquipGroup = nullptr;
        // The prefab makes this effect and the next two loop and play on enable, with their
        // objects switched off, so activating the object is what starts them.
        engine::world::ParticleEffect* poisionEffect = nullptr;
        engine::world::ParticleEffect* stunEffect = nullptr;
        engine::world::ParticleEffect* shieldEffect = nullptr;
        // From here to bigLightEffect the prefab does not switch on looping or play on enable,
        // because these mark a single moment such as a hit.
        engine::world::ParticleEffect* buffEffectActive = nullptr;
        engine::world::ParticleEffect* hitEffectActive = nullptr;
        engine::world::ParticleEffect* poisionEffectActive = nullptr;
        engine::world::ParticleEffect* goldHitBigEffect = nullptr;
        engine::world::ParticleEffect* bigLightEffect = nullptr;
        engine::GameObject* poisonInfo = nullptr;
        engine::world::WorldText* poisonDamageTxt = nullptr;
        engine::world::WorldText* poisonTurnTxt = nullptr;
        engine::world::SpriteRenderer* dualImage = nullptr;
    };
    // The template's tuning values.
    struct Tuning {
        // These defaults repeat the initialisers of the private fields, so a view that never
        // receives a Tuning behaves like one given a default Tuning. Change both places together.
        float spaceFloat = 1.7f;
        engine::Vector2 offsetShowInfoUI{3, 1};
        float shakeStrength = 0.1f;
        float timeShake = 0.1f;
        float timeToJump = 0.3f;
        float jumpPower = 2;
        float shakeScaleTime = 0.3f;
        float shakeScaleStrength = 0.3f;
        engine::Color poisionColor{0.6f, 1, 0.5f, 1};
        // The two sides mirror each other around the pet's centre. The prefab places the panel at
        // x 0.7, which equals the right-side value.
        float rightTeamOffsetXPoisonInfo = 0.7f;
        float leftTeamOffsetXPoisonInfo = -0.7f;
        // Equals the height at which the prefab places the dual image.
        float dualPositionY = 0.6f;
    };
    // The prefab calls this while the root is still inactive, so the parts are in place before
    // anything wakes.
    void SetParts(const Parts& parts);
    void SetTuning(const Tuning& tuning);
    // Returns a copy, so editing the result changes nothing until it goes back through SetTuning.
    // To alter one value, start from this copy; a fresh Tuning would reset the others to their
    // defaults.
    Tuning GetTuning() const;

    // Binding and redraw.
    void InitView(std::shared_ptr<game::shop::GameplayModel::PetModel> petModel, bool isRightSide);
    void ReloadView();
    // Takes the resulting value and not a difference: for a hit of 3 that leaves 2 health,
    // RangeDmgAction passes 2. SetPower is used in the same way.
    void SetHealth(int value);
    void SetPower(int value);

    // Status display.
    void ShowStatusInfo(const std::string& status,
                        const std::shared_ptr<game::net::Models::TurnMember>& member);
    // Takes the same kind of text key as ShowStatusInfo. The member argument there may be null, as
    // RangeDmgAction passes for the hit effect.
    void HideStatusInfo(const std::string& status);
    void ShowPoisonEffectInfo(const std::shared_ptr<game::net::Models::TurnMember>& data);

    // Animations.
    engine::tween::Tween RePosOfAvatar();
    void PlayAvatarPreAttackAnim(EventHandler onComplete, std::shared_ptr<ActionDetail> actionDetail,
                                 bool isLoop);
    void StopAvatarVibrateAnim();
    void PlayAvatarJumpAnim(bool isLoop);
    // The power is a whole number here, unlike the float tuning value, so a fraction passed in is
    // cut: 1.5 arrives as 1.
    void PlayPetJumpAnim(int jumpPower, int numJumps);
    // The duration stands between the two integers, and swapped arguments would still compile
    // through implicit conversion.
    void PlayPetJumpWalk(int jumpPower, float time, int numJumps);
    void StopPetAnim();
    void BackToTeamLocation();
    // Only records the slot number for IndexInView; it does not move the pet.
    void SetIndexView(int index) { _indexInView = index; }
    void ShakeScaleAnim();
    void ResetToOriginScale();
    void KillAllAnim();
    void ShowDualPetEffect();
    void HideDualPetEffect();

    void ShowInfo();
    void HideInfo();
    void ShowEquipCharm(std::shared_ptr<game::net::CharmModel> charmModel);
    void HideEquipCharm();
    void SetActiveFlyEffect(bool isActive);
    void PlaySellPetEffect();
    void ShowPetInfoUI(std::shared_ptr<game::shop::GameplayModel::PetModel> model);
    void HidePetInfoUI();

    // The reference follows the field, so after a rebind it shows the new model. Copy the pointer
    // to hold on to the old one; it is null before the first binding.
    const std::shared_ptr<game::shop::GameplayModel::PetModel>& PetModel() const { return _petModel; }
    int IndexInView() const { return _indexInView; }
    bool IsRightSide() const { return _isRightSide; }
    // RangeDmgAction shakes this transform and not the view's own, whose position it uses for
    // aiming and for the damage number.
    engine::Transform* MainAvatarTrans() const;
    std::shared_ptr<engine::world::Sprite> MainSprite() const;
    PetLevelUI* LevelUI() const;
    // This getter and the ones beside it return null when the part was never set, so callers have
    // to test the result.
    engine::world::WorldText* HealthText() const { return _healthTxt.Get(); }
    engine::world::WorldText* DamageText() const { return _damageTxt.Get(); }
    engine::GameObject* CharmEquipGroup() const { return _charmEquipGroup.Get(); }
    engine::GameObject* PoisonInfo() const { return _poisonInfo.Get(); }
    bool IsStatusShown(const std::string& status) const;
    // The record's id, or the empty text.
    std::string PetId() const;

    void Awake() override;
    void OnDestroy() override;
    void OnWorldPointerDown() override;
    void OnWorldPointerUp() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    void OnDataChanged();
    void Unbind();
    // The rest scale is passed in because reading it from the text during a running shake would
    // pick up a distorted size, and repeated hits would let the error grow.
    void ShakeText(engine::world::WorldText* text, const engine::Vector3& restScale);
    // These three are static: their answers concern the session as a whole and cannot depend on
    // one pet's state.
    static float TimeScale();
    static bool IsBusy();
    static bool InBattle();

    engine::Ref<engine::world::SpriteRenderer> _mainImage;
    engine::Ref<engine::world::WorldText> _healthTxt;
    engine::Ref<engine::world::WorldText> _damageTxt;
    engine::Ref<engine::world::WorldText> _nameTxt;
    engine::Ref<engine::GameObject> _infoArea;
    engine::Ref<PetLevelUI> _levelUI;
    float _spaceFloat = 1.7f;
    engine::Vector2 _offsetShowInfoUI{3, 1};
    engine::Ref<engine::GameObject> _flyEffect;
    engine::Ref<engine::world::SpriteRenderer> _itemEquipSprite;
    engine::Ref<engine::GameObject> _charmEquipGroup;
    float _shakeStrength = 0.1f;
    float _timeShake = 0.1f;
    float _timeToJump = 0.3f;
    float _jumpPower = 2;
    float _shakeScaleTime = 0.3f;
    float _shakeScaleStrength = 0.3f;
    engine::Ref<engine::world::ParticleEffect> _poisionEffect;
    engine::Ref<engine::world::ParticleEffect> _stunEffect;
    engine::Ref<engine::world::ParticleEffect> _shieldEffect;
    engine::Color _poisionColor{0.6f, 1, 0.5f, 1};
    engine::Ref<engine::world::ParticleEffect> _buffEffectActive;
    engine::Ref<engine::world::ParticleEffect> _hitEffectActive;
    engine::Ref<engine::world::ParticleEffect> _poisionEffectActive;
    engine::Ref<engine::world::ParticleEffect> _goldHitBigEffect;
    engine::Ref<engine::world::ParticleEffect> _bigLightEffect;
    engine::Ref<engine::GameObject> _poisonInfo;
    engine::Ref<engine::world::WorldText> _poisonDamageTxt;
    engine::Ref<engine::world::WorldText> _poisonTurnTxt;
    float _rightTeamOffsetXPoisonInfo = 0.7f;
    float _leftTeamOffsetXPoisonInfo = -0.7f;
    engine::Ref<engine::world::SpriteRenderer> _dualImage;
    float _dualPositionY = 0.6f;

    std::shared_ptr<game::shop::GameplayModel::PetModel> _petModel;
    // Identifies this view's subscription to data changes. The model is shared and can outlive the
    // view, so the subscription has to end before the view does.
    engine::Event<>::Token _dataChangeToken = 0;
    bool _isRightSide = false;
    int _indexInView = 0;
    // Separate handles let one motion be stopped while another goes on, for example the avatar's
    // own jump and the jump of the whole pet.
    engine::tween::Tween _vibrateTweener;
    engine::tween::Tween _preAttackMove;
    engine::tween::Tween _jumpAvatarSequence;
    engine::tween::Tween _jumpPetSequence;
    // Sizes to return to after a scale animation, one for each animated object. They hold the
    // neutral scale until other values are recorded.
    engine::Vector3 _startScale = engine::Vector3::One();
    engine::Vector3 _startAvatarScale = engine::Vector3::One();
    engine::Vector3 _startDmgTxtScale = engine::Vector3::One();
    engine::Vector3 _startHealthTxtScale = engine::Vector3::One();
    // Shared ownership keeps the picture's texture loaded for as long as this view holds it.
    std::shared_ptr<engine::world::Texture> _mainTexture;
    bool _pictureRequested = false;
};

MENAGERIE_TYPE(PetView, "game::battle::PetView", engine::Component)

} // namespace game::battle
