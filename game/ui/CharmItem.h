#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/world/ParticleEffect.h"
#include "engine/world/Sprite.h"
#include "game/net/CharmModel.h"

namespace game::ui {

// A charm's icon: its picture, rarity frame, activated and unusable frames and class label. The shop's charm
// bar, the battle's charm bags, the reward lists and the charm grids all show charms with it.
class CharmItem : public engine::Component {
public:
    // Shows the charm: the picture when it arrives, the rarity frame, the frames of its state and its class;
    // then raises OnSetData.
    void SetData(std::shared_ptr<game::net::CharmModel> model);
    const std::shared_ptr<game::net::CharmModel>& Model() const { return _model; }

    void OnHoldEnter();
    void OnHoldExit();
    void OnSelected();
    void OnDeselected();
    void PlayOnClickEffect();
    void PlayBigEffect();
    void ScaleUp();
    void ScaleDown();

    engine::Event<> OnSetData;
    // Hover is ignored while set (the equipment screen's drags set it).
    bool IsPending = false;

    // Scene set-up.
    void SetImages(engine::ui::Image* tierBg, engine::ui::RawImage* mainImage,
                   engine::ui::RawImage* maskedImg) {
        _tierBg = tierBg;
        _mainImage = mainImage;
        _maskedImg = maskedImg;
    }
    void SetFrames(engine::GameObject* unAvailable, engine::GameObject* effected,
                   engine::GameObject* selected) {
        _unAvailbleFrame = unAvailable;
        _effectedFrame = effected;
        _selectedFrame = selected;
    }
    void SetTypeFrame(engine::ui::Image* typeFrame, engine::ui::Text* typeTittle,
                      std::shared_ptr<engine::world::Sprite> activeSprite,
                      std::shared_ptr<engine::world::Sprite> passiveSprite) {
        _typeFrame = typeFrame;
        _typeTittle = typeTittle;
        _activeFrameSprite = std::move(activeSprite);
        _passiveFrameSprite = std::move(passiveSprite);
    }
    void SetEffects(engine::world::ParticleEffect* onClick, engine::world::ParticleEffect* playBig) {
        _onClickEffect = onClick;
        _playBigEffect = playBig;
    }
    void SetHover(engine::Vector2 offsetShowDetail, float offsetScale, float timeScaleUp) {
        _offsetShowDetail = offsetShowDetail;
        _offsetScale = offsetScale;
        _timeScaleUp = timeScaleUp;
    }
    engine::ui::RawImage* MainImage() const { return _mainImage.Get(); }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::ui::Image> _tierBg;
    engine::Ref<engine::ui::RawImage> _mainImage;
    engine::Ref<engine::ui::RawImage> _maskedImg;
    engine::Ref<engine::GameObject> _unAvailbleFrame;
    engine::Ref<engine::GameObject> _effectedFrame;
    engine::Ref<engine::GameObject> _selectedFrame;
    engine::Ref<engine::world::ParticleEffect> _onClickEffect;
    engine::Ref<engine::world::ParticleEffect> _playBigEffect;
    engine::Ref<engine::ui::Image> _typeFrame;
    std::shared_ptr<engine::world::Sprite> _activeFrameSprite;
    std::shared_ptr<engine::world::Sprite> _passiveFrameSprite;
    engine::Ref<engine::ui::Text> _typeTittle;
    engine::Vector2 _offsetShowDetail;
    float _offsetScale = 1.1f;
    float _timeScaleUp = 0.1f;
    std::shared_ptr<game::net::CharmModel> _model;
    bool _isHovering = false;
    engine::tween::Sequence _scaleSequence;
};

MENAGERIE_TYPE(CharmItem, "game::ui::CharmItem", engine::Component)

} // namespace game::ui
