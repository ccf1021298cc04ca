#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::world {

// A one-shot or looping burst, drawn simply as small squares flying out from the object and
// fading. Plays when its object becomes active (unless playOnEnable is off); time is scaled.
// In the world, speed and size are world units; inside a UI canvas the effect is drawn with the
// widgets, in their order (after its object's own graphics, before its children), and speed and
// size are in its object's local units (canvas pixels at scale 1), turned and clipped with them.
class ParticleEffect : public Component {
public:
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    // True while this effect (or, with children, any effect below it) plays.
    bool IsPlaying(bool withChildren = true) const;
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    bool Looping() const { return _looping; }
    void SetLooping(bool looping) { _looping = looping; }
    bool PlayOnEnable() const { return _playOnEnable; }
    void SetPlayOnEnable(bool play) { _playOnEnable = play; }
    // Seconds since the current play started.
    float ElapsedTime() const { return _elapsed; }

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& c) { _color = c; }
    int Count() const { return _count; }
    void SetCount(int count) { _count = count < 0 ? 0 : count; }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    float ParticleSize() const { return _size; }
    void SetParticleSize(float size) { _size = size; }
    // Where particle i is now, from the object's origin, and the colour they share (fading out
    // over the duration).
    Vector2 ParticleOffset(int index) const;
    Color CurrentColor() const;
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Reflect(Visitor& visitor) override;

private:
    float _duration = 1;
    bool _looping = false;
    bool _playOnEnable = true;
    bool _playing = false;
    float _elapsed = 0;
    Color _color{1, 0.9f, 0.4f, 1};
    int _count = 12;
    float _speed = 2;
    float _size = 0.15f;
    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
};

MENAGERIE_TYPE(ParticleEffect, "engine::world::ParticleEffect", Component)

} // namespace engine::world
