/*
 * Drives tweens from the frame clock. Update uses up the delay, starts the plugin and hands the
 * remaining time to Advance, which turns it into a cycle number and a position for RenderCycles. A
 * plain tween then applies one eased value; a sequence walks its timeline through SequenceGoto and
 * StepItem, which moves children by MoveNested and so back into RenderCycles, one level deeper.
 * Callbacks may kill the tree in the middle of a step, so the walking code tests RootDead before
 * it goes on.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween::detail {
namespace {

// Float sums of frame times land a hair short of a duration; this much counts as arrived.
constexpr double Eps = 1e-6;
// A guard against pathological endless tweens (tiny cycles, huge frames): cycles beyond this many
// in one update are skipped without rendering.
constexpr long long MaxCyclesPerUpdate = 1000;

} // namespace

void Invoke(const TweenCore::Callback& callback) {
    if (!callback || !*callback) {
        return;
    }
    auto keep = callback; // the callback may replace itself while it runs
    try {
        (*keep)();
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Exception("Unknown exception in a tween callback");
    }
}

std::shared_ptr<TweenCore> NewTween(Object* target, float duration, std::unique_ptr<TweenPlugin> plugin) {
    auto core = std::make_shared<TweenCore>();
    core->target.Reset(target);
    core->targetKey = target;
    core->duration = std::isfinite(duration) && duration > 0 ? duration : 0.0;
    core->plugin = std::move(plugin);
    TweenManager::Register(core);
    return core;
}

double TweenCore::Span() const {
    // Delay 0.5 with 3 cycles of 2 s gives 6.5; an endless count of -1 is taken as one cycle.
    return delay + CycleDuration() * std::max(1, loops);
}

TweenCore* TweenCore::Root() {
    TweenCore* c = this;
    while (c->parent) {
        c = c->parent;
    }
    return c;
}

bool TweenCore::RootDead() {
    // Tween::Kill refuses nested tweens, so a callback that stops the play does it at the root.
    return Root()->dead;
}

void TweenCore::Update(double dt, long long frame) {
    if (dead) {
        return;
    }
    if (TargetGone()) {
        KillSilently();
        return;
    }
    // Written this way round so that NaN becomes 0 as well.
    if (!(dt >= 0)) {
        dt = 0;
    }
    if (firstUpdate) {
        firstUpdate = false;
        // Made earlier in this same frame: the frame's time passed before the tween existed.
        if (createdFrame >= 0 && createdFrame == frame) {
            dt = 0;
        }
    }
    bool fresh = false;
    if (!started) {
        delayElapsed += dt;
        if (delayElapsed < delay - Eps) {
            return;
        }
        // Time left over from the delay goes into the first cycle: delay 0.5 after three 0.2 s
        // steps passes on 0.1.
        dt = std::max(0.0, delayElapsed - delay);
        StartPlaying();
        fresh = true;
    }
    // While this is set, Complete only leaves a request, which is served below once the step has
    // unwound.
    rendering = true;
    if (!dead) {
        Advance(dt, fresh);
    }
    rendering = false;
    if (completeRequested && !dead) {
        Complete();
    }
}

void TweenCore::StartPlaying() {
    started = true;
    if (plugin && !silenced && !TargetGone()) {
        plugin->Start();
    }
}

void TweenCore::Advance(double dt, bool fresh) {
    double d = CycleDuration();
    if (d <= Eps) {
        if (Endless()) {
            RenderCycles(cycle, 0, cycle, 0, true, false);
            ++cycle; // one cycle per update, so an endless empty sequence cannot hang the frame
            return;
        }
        RenderCycles(0, 0, loops - 1, 0, true, false);
        if (!dead) {
            Finish();
        }
        return;
    }
    double target = local + dt;
    long long c1 = cycle;
    double l1 = target;
    if (target >= d - Eps) {
        // With d = 1, local = 0.9 and dt = 0.3, target is 1.2: one cycle crossed, l1 = 0.2.
        auto crossed = static_cast<long long>(std::floor((target + Eps) / d));
        l1 = std::max(0.0, target - static_cast<double>(crossed) * d);
        c1 = cycle + crossed;
        if (!Endless() && c1 >= loops) {
            RenderCycles(cycle, local, loops - 1, d, fresh, false);
            if (!dead) {
                Finish();
            }
            return;
        }
        if (crossed > MaxCyclesPerUpdate) {
            cycle = c1;
            local = 0;
            fresh = true;
        }
    }
    RenderCycles(cycle, local, c1, l1, fresh, false);
    cycle = c1;
    local = l1;
}

void TweenCore::Complete() {
    if (dead || nested) {
        return;
    }
    if (TargetGone()) {
        KillSilently();
        return;
    }
    if (rendering) {
        // Asked from one of its own callbacks: finish the step in progress first.
        completeRequested = true;
        return;
    }
    rendering = true;
    bool fresh = false;
    // Completing during the delay still has to start the plugin, so that its start value is read
    // before the end is applied.
    if (!started) {
        StartPlaying();
        fresh = true;
    }
    long long last = Endless() ? cycle : loops - 1;
    if (!dead) {
        RenderCycles(cycle, local, last, CycleDuration(), fresh, false);
    }
    rendering = false;
    if (!dead) {
        Finish();
    }
}

void TweenCore::Kill(bool complete) {
    if (complete) {
        Complete();
        return;
    }
    if (dead || nested) {
        return;
    }
    if (TargetGone()) {
        KillSilently();
        return;
    }
    dead = true;
    RunKillCallbacks();
}

// The children are marked too, since they are driven only through this tween and would otherwise
// still count as active.
void TweenCore::KillSilently() {
    std::vector<TweenCore*> all;
    CollectNested(all);
    for (TweenCore* c : all) {
        c->dead = true;
        c->silenced = true;
    }
    dead = true;
    silenced = true;
}

void TweenCore::Finish() {
    // Set before the callbacks, so a Kill or Complete made inside them returns at once and OnKill
    // cannot run twice.
    dead = true;
    if (!silenced) {
        Invoke(onComplete);
    }
    RunKillCallbacks();
}

void TweenCore::RunKillCallbacks() {
    std::vector<TweenCore*> all;
    CollectNested(all);
    // Nested tweens get OnKill here, when the root ends, because reaching their own end fires only
    // OnComplete and a loop may play them again.
    for (TweenCore* c : all) {
        bool wasDead = c->dead;
        c->dead = true;
        if (!wasDead && !c->silenced) {
            Invoke(c->onKill);
        }
    }
    if (!silenced) {
        Invoke(onKill);
    }
}

void TweenCore::CollectNested(std::vector<TweenCore*>& out) {
    EnsureSorted();
    for (auto& item : items) {
        if (item.tween) {
            out.push_back(item.tween.get());
            item.tween->CollectNested(out);
        }
    }
}

// A callback holding a handle to its own tween would keep the core alive; dropping the callbacks
// breaks that ring. Children are released too, since outside handles may still hold them.
void TweenCore::Release() {
    onComplete.reset();
    onKill.reset();
    onUpdate.reset();
    plugin.reset();
    for (auto& item : items) {
        if (item.tween) {
            item.tween->Release();
        }
    }
    items.clear();
}

void TweenCore::RenderCycles(long long c0, double l0, long long c1, double l1, bool inclusive, bool silent) {
    // A plain tween needs only its final position, however many cycles were crossed; a sequence
    // has to walk them all for its callbacks.
    if (!isSequence) {
        RenderValue(c1, l1, silent);
        return;
    }
    double d = length;
    bool forward = c1 > c0 || (c1 == c0 && l1 >= l0);
    if (forward) {
        for (long long k = c0; k <= c1; ++k) {
            double a = k == c0 ? l0 : 0;
            double b = k == c1 ? l1 : d;
            // A yoyo turn passes its turning point once; a restart starts the timeline afresh.
            bool incl = k == c0 ? inclusive : (loopType == LoopType::Restart || d <= 0);
            if (k != c0 && loopType == LoopType::Restart) {
                // Silently winds the timeline back to its head, which marks the children as
                // rewound so the pass below replays them.
                SequenceGoto(TimelinePos(k - 1, d), TimelinePos(k, 0), false, true);
            }
            SequenceGoto(TimelinePos(k, a), TimelinePos(k, b), incl, silent);
            if (RootDead()) {
                return;
            }
        }
    } else {
        // Reached when a parent plays this sequence in reverse.
        for (long long k = c0; k >= c1; --k) {
            double a = k == c0 ? l0 : d;
            double b = k == c1 ? l1 : 0;
            if (k != c0 && loopType == LoopType::Restart) {
                SequenceGoto(TimelinePos(k + 1, 0), TimelinePos(k, d), false, true);
            }
            SequenceGoto(TimelinePos(k, a), TimelinePos(k, b), k == c0 && inclusive, silent);
            if (RootDead()) {
                return;
            }
        }
    }
    if (!silent && !silenced) {
        Invoke(onUpdate);
    }
}

void TweenCore::RenderValue(long long c, double l, bool silent) {
    if (silenced) {
        return;
    }
    if (TargetGone()) {
        // A nested tween with a lost target drops out alone and the rest of its sequence plays on.
        if (nested) {
            silenced = true;
        } else {
            KillSilently();
        }
        return;
    }
    double d = duration;
    double u = d > 0 ? std::clamp(l / d, 0.0, 1.0) : 1.0;
    // Mirrored before the ease, so the way back retraces the same curve: a quarter into a backward
    // cycle evaluates 0.75.
    if (Backward(c)) {
        u = 1 - u;
    }
    if (plugin) {
        plugin->Apply(Easing::Evaluate(ease, static_cast<float>(u)));
    }
    if (!silent) {
        Invoke(onUpdate);
    }
}

double TweenCore::TimelinePos(long long c, double l) const {
    double d = length;
    if (d <= 0) {
        return 0;
    }
    double u = std::clamp(l / d, 0.0, 1.0);
    if (Backward(c)) {
        u = 1 - u;
    }
    if (ease == Ease::Linear) {
        return u * d;
    }
    return std::clamp(static_cast<double>(Easing::Evaluate(ease, static_cast<float>(u))), 0.0, 1.0) * d;
}

void TweenCore::Split(double q, long long& c, double& l) const {
    double d = CycleDuration();
    int n = std::max(1, loops);
    if (d <= 0) {
        c = 0;
        l = 0;
        return;
    }
    // The very end belongs to the last cycle: with d = 2 and n = 3, q = 5 gives c = 2, l = 1, and
    // q = 6 gives c = 2, l = 2, not cycle 3.
    if (q >= d * n - Eps) {
        c = n - 1;
        l = d;
        return;
    }
    c = static_cast<long long>(std::floor(q / d));
    l = std::max(0.0, q - static_cast<double>(c) * d);
}

void TweenCore::MarkRewound() {
    if (!started) {
        return;
    }
    rewound = true;
    for (auto& item : items) {
        if (item.tween) {
            item.tween->MarkRewound();
        }
    }
}

void TweenCore::EnsureSorted() {
    if (sorted) {
        return;
    }
    std::stable_sort(items.begin(), items.end(), [](const SequenceItem& a, const SequenceItem& b) {
        return a.start != b.start ? a.start < b.start : a.order < b.order;
    });
    sorted = true;
}

void TweenCore::SequenceGoto(double from, double to, bool inclusive, bool silent) {
    EnsureSorted();
    bool forward = to >= from;
    // from is left out and to is included, so a callback at 1 fires in the step 0 to 1 and not
    // again in 1 to 2. inclusive admits from on a fresh start.
    auto inRange = [&](double t) {
        return forward ? (t > from || (inclusive && t >= from)) && t <= to
                       : (t < from || (inclusive && t <= from)) && t >= to;
    };
    // Stops in time order: callbacks, and (forward) the ends of children, so that callbacks and
    // completions inside one step happen in timeline order.
    std::vector<double> stops;
    if (!silent) {
        for (const SequenceItem& item : items) {
            if (item.callback) {
                if (inRange(item.start)) {
                    stops.push_back(item.start);
                }
            } else if (forward) {
                double end = item.start + item.tween->Span();
                // A step from 0.9 to 1.5 with a child ending at 1.0 and a callback at 1.2 stops at
                // 1.0, 1.2 and 1.5.
                if (end > from && end < to) {
                    stops.push_back(end);
                }
            }
        }
    }
    stops.push_back(to);
    if (forward) {
        std::sort(stops.begin(), stops.end());
    } else {
        std::sort(stops.begin(), stops.end(), std::greater<>());
    }
    // Each stop fires the callbacks set at exactly that time, so a repeated stop would fire them
    // twice.
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());

    for (double stop : stops) {
        if (forward) {
            for (size_t i = 0; i < items.size(); ++i) {
                if (!StepItem(items[i], stop, true, silent, inRange) || RootDead()) {
                    return;
                }
            }
        } else {
            // In reverse the later items go first, so where two tweens share a property the
            // earlier one has the last word.
            for (size_t i = items.size(); i-- > 0;) {
                if (!StepItem(items[i], stop, false, silent, inRange) || RootDead()) {
                    return;
                }
            }
        }
    }
}

bool TweenCore::StepItem(SequenceItem& item, double stop, bool forward, bool silent,
                         const std::function<bool(double)>& inRange) {
    if (item.callback) {
        if (!silent && item.start == stop && inRange(item.start)) {
            Invoke(item.callback);
        }
        return true;
    }
    TweenCore& child = *item.tween;
    double p = std::clamp(stop - item.start, 0.0, child.Span());
    if (forward) {
        // A child not yet reached is left alone; starting it now would read its start value too
        // early.
        if (stop < item.start && (!child.started || child.rewound)) {
            return true;
        }
        bool replay = child.rewound && !silent;
        // A finished child sits at an unchanged p and is skipped, so it does not overwrite a later
        // tween of the same property.
        if (!child.started || replay || p != child.nestedPos) {
            child.MoveNested(p, silent, replay);
        }
        return true;
    }
    if (!child.started) {
        return true;
    }
    if (p != child.nestedPos) {
        child.MoveNested(p, silent, false);
    }
    if (silent && p <= 0) {
        child.MarkRewound();
    }
    return true;
}

void TweenCore::MoveNested(double p1, bool silent, bool replay) {
    double p0 = replay ? 0.0 : nestedPos;
    nestedPos = p1;
    if (replay) {
        rewound = false;
    }
    if (silenced) {
        return;
    }
    if (TargetGone()) {
        silenced = true;
        return;
    }
    int n = std::max(1, loops);
    double d = CycleDuration();
    double total = d * n;
    // p1 counts the child's delay, q1 does not: delay 0.5, d = 1, two loops and p1 = 2 give q1 =
    // 1.5, which Split turns into cycle 1 at 0.5.
    double q1 = p1 - delay;
    bool fresh = false;
    double q0 = 0;
    if (!started) {
        if (q1 < 0) {
            return; // still within its own delay
        }
        started = true;
        fresh = true;
        if (plugin) {
            plugin->Start();
        }
    } else if (replay) {
        if (q1 < 0) {
            rewound = true; // back in its delay: replays once the timeline reaches it again
            return;
        }
        // The plugin is not started again, so a replay reuses the start value read the first time.
        fresh = true;
    } else {
        q0 = std::clamp(p0 - delay, 0.0, total);
    }
    q1 = std::clamp(q1, 0.0, total);
    if (d <= 0) {
        if (fresh) {
            RenderCycles(0, 0, n - 1, 0, true, silent);
        }
    } else {
        long long c0, c1;
        double l0, l1;
        Split(q0, c0, l0);
        Split(q1, c1, l1);
        RenderCycles(c0, l0, c1, l1, fresh, silent);
    }
    if (RootDead()) {
        return;
    }
    // fresh covers a child of zero length, where q0 already equals total. Otherwise OnComplete
    // fires on crossing the end, not while resting there.
    bool arrived = q1 >= total - Eps && (fresh || q0 < total - Eps);
    if (!silent && !silenced && arrived) {
        Invoke(onComplete);
    }
}

} // namespace engine::tween::detail
