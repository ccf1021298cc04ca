#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/world/Sprite.h"

namespace game::tutorial {

// A hand that shows a drag gesture: it holds at the start, moves to the end, lets go there, and starts over,
// without end, until it is stopped.
class HandDragHintAnim : public engine::Component {
public:
    // Ignored while a gesture plays: the running gesture keeps its positions.
    void PlayAnim(engine::Vector3 fromPos, engine::Vector3 toPos, bool isLoop);
    void Move();
    void StopAnim();

    bool IsPlaying() const { return _isPlaying; }
    engine::Vector3 FromPos() const { return _fromPos; }
    engine::Vector3 ToPos() const { return _toPos; }

    // Scene set-up.
    void SetParts(engine::ui::Image* mainImage, std::shared_ptr<engine::world::Sprite> holdSprite,
                  std::shared_ptr<engine::world::Sprite> dropSprite);
    engine::ui::Image* MainImage() const { return _mainImage.Get(); }
    const std::shared_ptr<engine::world::Sprite>& HoldSprite() const { return _holdSprite; }
    const std::shared_ptr<engine::world::Sprite>& DropSprite() const { return _dropSprite; }

    void OnDestroy() override;
    void Reflect(engine::Visitor& visitor) override;

    static constexpr float DefaultDragDuration = 1;
    static constexpr float DefaultDropDuration = 0.5f;

private:
    void ShowHand(bool show);
    void SetSprite(const std::shared_ptr<engine::world::Sprite>& sprite);

    engine::Ref<engine::ui::Image> _mainImage;
    std::shared_ptr<engine::world::Sprite> _holdSprite;
    std::shared_ptr<engine::world::Sprite> _dropSprite;
    float _dragDuration = DefaultDragDuration;
    float _dropDuration = DefaultDropDuration;
    engine::Vector3 _fromPos;
    engine::Vector3 _toPos;
    bool _isLoop = false;
    bool _isReady = false;
    bool _isPlaying = false;
    engine::tween::Sequence _mainTweener;
};

MENAGERIE_TYPE(HandDragHintAnim, "game::tutorial::HandDragHintAnim", engine::Component)

} // namespace game::tutorial
