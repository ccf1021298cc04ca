/*
 * Runs the clock of a particle burst and derives each particle's place and colour from it. No
 * particle is stored: offset and fade are computed from the elapsed time, so Update only has to
 * advance that one number. Play and Stop rewind it, while OnDisable merely halts it.
 */
#include "engine/world/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/world/ComponentRegistry.h"

namespace engine::world {

void ParticleEffect::Play(bool withChildren) {
    if (withChildren) {
        // Passing false makes each effect handle only itself; passing true again would walk the
        // subtrees repeatedly.
        for (ParticleEffect* p : GetGameObject()->GetComponentsInChildren<ParticleEffect>(true)) {
            p->Play(false);
        }
        return;
    }
    _playing = true;
    _elapsed = 0;
}

void ParticleEffect::Stop(bool withChildren) {
    if (withChildren) {
        for (ParticleEffect* p : GetGameObject()->GetComponentsInChildren<ParticleEffect>(true)) {
            p->Stop(false);
        }
        return;
    }
    _playing = false;
    _elapsed = 0;
}

bool ParticleEffect::IsPlaying(bool withChildren) const {
    if (!withChildren) {
        return _playing;
    }
    for (ParticleEffect* p : GetGameObject()->GetComponentsInChildren<ParticleEffect>(true)) {
        if (p->_playing) {
            return true;
        }
    }
    return false;
}

Vector2 ParticleEffect::ParticleOffset(int index) const {
    // Particles are spread evenly round a circle: with a count of 12, index 3 flies at a quarter
    // turn, straight up. The lower bound of 1 avoids dividing by zero when the count is 0.
    float a = 2 * Mathf::PI * static_cast<float>(index) / static_cast<float>(std::max(1, _count));
    float dist = _speed * _elapsed;
    return {std::cos(a) * dist, std::sin(a) * dist};
}

Color ParticleEffect::CurrentColor() const {
    // A duration of zero or less counts as finished, giving alpha 0 instead of a division by zero.
    // At a quarter of the duration, alpha is 0.75 of the set colour's.
    float t = _duration > 0 ? _elapsed / _duration : 1;
    Color c = _color;
    c.a *= 1 - std::clamp(t, 0.0f, 1.0f);
    return c;
}

void ParticleEffect::OnEnable() {
    ComponentRegistry<ParticleEffect>::Add(this);
    if (_playOnEnable) {
        Play(false);
    }
}

void ParticleEffect::OnDisable() {
    ComponentRegistry<ParticleEffect>::Remove(this);
    _playing = false;
}

void ParticleEffect::Update() {
    if (!_playing) {
        return;
    }
    _elapsed += Time::DeltaTime();
    if (_elapsed >= _duration) {
        if (_looping && _duration > 0) {
            // Subtracting keeps the overshoot, so loops stay in time: 2.3 seconds into a 1-second
            // effect becomes 0.3. The check for a positive duration above is what lets this loop
            // end.
            while (_elapsed >= _duration) {
                _elapsed -= _duration;
            }
        } else {
            // The elapsed time stays at or past the duration, so CurrentColor remains fully
            // transparent until the next Play.
            _playing = false;
        }
    }
}

void ParticleEffect::Reflect(Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("duration", _duration);
    visitor.Field("looping", _looping);
    visitor.Field("playOnEnable", _playOnEnable);
    visitor.Field("color", _color);
    visitor.Field("count", _count);
    visitor.Field("speed", _speed);
    visitor.Field("size", _size);
    visitor.Field("sortingLayerName", _sortingLayerName);
    visitor.Field("sortingOrder", _sortingOrder);
}

} // namespace engine::world
