#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {
class Object;
}

namespace engine::tween {

namespace detail {
class TweenCore;
}

// A handle to one tween (or sequence). Copies share the tween; an empty handle does nothing.
//
// Semantics:
// - A tween starts at the manager's next update, waits for its delay, reads its start value, then
//   plays `loops` cycles (-1: endless) with its ease (default OutQuad; sequences default Linear).
// - At its natural end it runs OnComplete, then OnKill. Kill() stops it where it is and runs OnKill
//   only. Kill(true) and Complete() act at once: the tween jumps to its end (an endless one to the end
//   of its current cycle), a sequence firing its pending callbacks in timeline order, then OnComplete,
//   then OnKill. OnKill runs at most once.
// - A tween whose target is destroyed is killed silently: no value is written and no callback runs.
// - Timing settings (delay, loops, update kind) are taken before the tween starts or joins a
//   sequence; later changes are ignored with a warning. A tween in a sequence belongs to it: it is
//   controlled (killed, completed) through the sequence only.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

    // Playing or waiting to play; false once completed, killed or its target destroyed, and for an
    // empty handle.
    bool IsActive() const;
    bool IsValid() const { return _core != nullptr; }
    // One cycle (a sequence: its timeline), without the delay.
    float Duration() const;
    Object* Target() const;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Unscaled: plays on real time, ignoring Time::TimeScale().
    Tween& SetUpdate(bool unscaled);
    Tween& SetTarget(Object* target);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);

    void Kill(bool complete = false);
    void Complete();

    const std::shared_ptr<detail::TweenCore>& Core() const { return _core; }

protected:
    bool CanChangeTiming(const char* what) const;
    std::shared_ptr<detail::TweenCore> _core;
};

} // namespace engine::tween
