#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/TweenPlugin.h"

namespace engine::tween {

// Interpolates a value read and written through a getter and a setter, from the value the getter
// gives when the tween starts to a fixed end.
template <class T> class ValuePlugin : public TweenPlugin {
public:
    ValuePlugin(std::function<T()> getter, std::function<void(T)> setter, T end)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

    void Start() override { _start = _getter(); }
    void Apply(float progress) override { _setter(Lerp(_start, _end, progress)); }

private:
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    static Color Lerp(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }

    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _start{};
    T _end;
};

} // namespace engine::tween
