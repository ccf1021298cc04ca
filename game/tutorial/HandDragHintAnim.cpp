/*
 * Moves a hand image between two points in an endless tween sequence. PlayAnim stores the
 * positions and calls Move, which builds the sequence; StopAnim or destruction kills it. The ready
 * flag makes Move do nothing before PlayAnim or after StopAnim, and the playing flag stays set
 * until StopAnim clears it, so showing a different gesture needs a stop first.
 */
#include "game/tutorial/HandDragHintAnim.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace game::tutorial {

void HandDragHintAnim::SetParts(engine::ui::Image* mainImage,
                                std::shared_ptr<engine::world::Sprite> holdSprite,
                                std::shared_ptr<engine::world::Sprite> dropSprite) {
    _mainImage = mainImage;
    _holdSprite = std::move(holdSprite);
    _dropSprite = std::move(dropSprite);
}

void HandDragHintAnim::PlayAnim(engine::Vector3 fromPos, engine::Vector3 toPos, bool isLoop) {
    if (_isPlaying) {
        return;
    }
    _mainTweener.Kill();
    ShowHand(false);
    _isReady = true;
    _isPlaying = true;
    _fromPos = fromPos;
    _toPos = toPos;
    _isLoop = isLoop;
    Move();
}

void HandDragHintAnim::Move() {
    if (!_isReady) {
        return;
    }
    engine::Transform* hand = GetTransform();
    hand->SetPosition(_fromPos);
    SetSprite(_holdSprite);
    ShowHand(true);
    // The gesture repeats whatever the loop flag says: the steps stop it when the player has done it.
    engine::Ref<HandDragHintAnim> self(this);
    _mainTweener = engine::tween::Sequence::Create();
    // The second move starts where the first one ended, so it serves as a pause at the end point
    // while the drop sprite shows. With the default durations one pass takes 1 + 0.5 = 1.5, and
    // the last callback restores the hold sprite and the start position for the next pass.
    _mainTweener.Append(engine::tween::Move(hand, _toPos, _dragDuration))
        .AppendCallback([self] {
            if (self) {
                self->SetSprite(self->_dropSprite);
            }
        })
        .Append(engine::tween::Move(hand, _toPos, _dropDuration))
        .AppendCallback([self] {
            if (self) {
                self->SetSprite(self->_holdSprite);
                self->GetTransform()->SetPosition(self->_fromPos);
            }
        })
        .SetLoops(-1)
        .SetTarget(hand);
}

void HandDragHintAnim::StopAnim() {
    _mainTweener.Kill();
    ShowHand(false);
    _isReady = false;
    _isPlaying = false;
}

void HandDragHintAnim::ShowHand(bool show) {
    GetGameObject()->SetActive(show);
}

void HandDragHintAnim::SetSprite(const std::shared_ptr<engine::world::Sprite>& sprite) {
    // A missing sprite leaves the image as it is, so a hint set up without a drop sprite keeps
    // showing the hold one.
    if (auto* image = _mainImage.Get(); image && sprite) {
        image->SetSprite(sprite);
    }
}

void HandDragHintAnim::OnDestroy() {
    _mainTweener.Kill();
}

void HandDragHintAnim::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_mainImage", _mainImage);
    visitor.Field("_holdSprite", _holdSprite);
    visitor.Field("_dropSprite", _dropSprite);
    visitor.Field("_dragDuration", _dragDuration);
    visitor.Field("_dropDuration", _dropDuration);
    visitor.Field("_fromPos", _fromPos);
    visitor.Field("_toPos", _toPos);
    visitor.Field("_isLoop", _isLoop);
}

} // namespace game::tutorial
