#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenPlugin.h"

namespace engine::tween::detail {

class TweenCore;

// One entry of a sequence's timeline: a nested tween or a callback at a time.
struct SequenceItem {
    double start = 0;
    std::shared_ptr<TweenCore> tween;
    std::shared_ptr<std::function<void()>> callback;
    size_t order = 0;
};

// The state behind a Tween handle. Top-level tweens are driven by the TweenManager; nested ones by
// the timeline of their sequence.
//
// Time model: a tween waits for its delay, then plays `loops` cycles of `CycleDuration()` each
// (endless when loops is -1). A sequence's cycle is its timeline; its children are moved to the
// timeline's position, and its callbacks fire when the position passes them.
class TweenCore {
public:
    using Callback = std::shared_ptr<std::function<void()>>;

    // Settings.
    RefBase target;
    const Object* targetKey = nullptr; // identity for kill-by-target; null when the tween has no target
    double duration = 0;
    double delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    Callback onComplete, onKill, onUpdate;
    std::unique_ptr<TweenPlugin> plugin; // none for sequences and delayed calls

    // Sequence timeline.
    bool isSequence = false;
    std::vector<SequenceItem> items;
    double length = 0;          // end of the timeline
    double lastInsertStart = 0; // where Join places the next tween
    bool sorted = true;

    // State.
    bool dead = false;     // completed or killed; never plays again
    bool silenced = false; // its target was destroyed: no values, no callbacks
    bool nested = false;
    TweenCore* parent = nullptr;
    bool started = false; // top-level: the delay is over; nested: the timeline reached it
    bool firstUpdate = true;
    bool rendering = false;         // inside its own update or completion
    bool completeRequested = false; // Complete() asked by one of its own callbacks
    long long createdFrame = -1;
    double delayElapsed = 0;
    long long cycle = 0; // top-level play position: current cycle and the time within it
    double local = 0;
    double nestedPos = 0; // nested: position within its span (delay included)
    bool rewound = false; // nested: put back to its start by a restarting loop; replays from scratch

    bool TargetGone() const { return targetKey != nullptr && target.GetObject() == nullptr; }
    bool Endless() const { return loops < 0; }
    double CycleDuration() const { return isSequence ? length : duration; }
    // The time a nested tween takes in its sequence: its delay and all its cycles.
    double Span() const;
    TweenCore* Root();

    // Top-level driving (TweenManager).
    void Update(double dt, long long frame);
    void Complete();
    void Kill(bool complete);
    void KillSilently();
    // Drops callbacks and plugins so their captures are freed once the tween is gone.
    void Release();

private:
    void StartPlaying();
    void Advance(double dt, bool fresh);
    void Finish();
    void RunKillCallbacks();
    void CollectNested(std::vector<TweenCore*>& out);

    void RenderCycles(long long c0, double l0, long long c1, double l1, bool inclusive, bool silent);
    void RenderValue(long long c, double l, bool silent);
    void SequenceGoto(double from, double to, bool inclusive, bool silent);
    void MoveNested(double p1, bool silent, bool replay);
    bool StepItem(SequenceItem& item, double stop, bool forward, bool silent,
                  const std::function<bool(double)>& inRange);
    bool Backward(long long c) const { return loopType == LoopType::Yoyo && c % 2 != 0; }
    double TimelinePos(long long c, double l) const;
    void Split(double q, long long& c, double& l) const;
    void EnsureSorted();
    void MarkRewound();
    bool RootDead();
};

void Invoke(const TweenCore::Callback& callback);

// A new top-level tween of `duration` seconds on target (may be none), registered with the manager.
std::shared_ptr<TweenCore> NewTween(Object* target, float duration, std::unique_ptr<TweenPlugin> plugin);

} // namespace engine::tween::detail
