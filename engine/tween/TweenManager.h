#pragma once

#include <cstdint>
#include <memory>

namespace engine {
class Object;
}

namespace engine::tween {

namespace detail {
class TweenCore;
}

// Runs every top-level tween once per tick and answers the global questions (kill, complete and
// is-tweening by target).
//
// Installation is automatic: the first tween made while an App exists adds the manager to that App's
// Tweens phase (scaled time from Time::DeltaTime(), unscaled from Time::UnscaledDeltaTime()). When
// that App is destroyed every remaining tween is dropped without callbacks, and the next App gets
// the manager again with its first tween. Install() does the same ahead of time. Without an App
// (benchmarks, plain unit tests) Update() can be called directly.
//
// A tween's clock starts at the manager's next update; a tween made earlier in the same frame (in
// Update, say) does not count that frame's time, which passed before it existed. Tweens made by
// callbacks during an update first move in the next one. Main thread only.
class TweenManager {
public:
    static void Install();
    static void Update(float scaledDelta, float unscaledDelta);

    // Kills the top-level tweens whose target is `target` (a snapshot taken at the call; tweens that
    // their callbacks create meanwhile are left for the next call). Returns how many were killed.
    static int Kill(const Object* target, bool complete = false);
    static int Complete(const Object* target);
    static bool IsTweening(const Object* target);
    static int KillAll(bool complete = false);
    // Live top-level tweens.
    static int ActiveCount();
    // Drops every tween without running callbacks.
    static void Clear();

    // Internal: registers a new top-level tween; a seed for randomised kinds (shakes).
    static void Register(const std::shared_ptr<detail::TweenCore>& core);
    static uint64_t NextSeed();
};

} // namespace engine::tween
