#pragma once

namespace engine::tween {

// What a tween animates: it reads its start when the tween starts and writes the value at an eased
// progress (0 at the start, 1 at the end; curves that overshoot pass values outside [0, 1]).
class TweenPlugin {
public:
    virtual ~TweenPlugin() = default;
    virtual void Start() = 0;
    virtual void Apply(float progress) = 0;
};

} // namespace engine::tween
