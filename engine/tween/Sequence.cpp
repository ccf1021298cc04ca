/*
 * Builds a timeline by adding items to a shared TweenCore; playback itself happens in the core.
 * Append, Join and Insert pick a time and pass it to Place, the callback forms to PlaceCallback,
 * and both extend length where needed. Create has to come first, because a default-built sequence
 * has no core and ignores items.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {
namespace {
// A NaN or infinite time would spoil length, which later Append calls build on.
double NonNegative(float v) {
    return std::isfinite(v) && v > 0 ? v : 0.0;
}
} // namespace

Sequence Sequence::Create() {
    auto core = std::make_shared<detail::TweenCore>();
    core->isSequence = true;
    core->ease = Ease::Linear; // so the nested tweens' own eases show as written
    TweenManager::Register(core);
    return Sequence(core);
}

bool Sequence::CanEdit() const {
    if (!_core || _core->dead) {
        return false;
    }
    if (_core->started || _core->nested) {
        Log::Warning("A sequence cannot change once it has started or joined another sequence");
        return false;
    }
    return true;
}

void Sequence::Place(double at, const Tween& tween) {
    if (!CanEdit()) {
        return;
    }
    const auto& child = tween.Core();
    if (!child || child == _core) {
        Log::Warning("A sequence was given no tween to add");
        return;
    }
    if (child->dead || child->started || child->nested) {
        Log::Warning("Only a tween that has not started and is in no sequence can join a sequence");
        return;
    }
    if (child->loops < 0) {
        Log::Warning("An endless tween inside a sequence plays one cycle");
        child->loops = 1;
    }
    // From here the child's timing setters and CanEdit refuse changes, so the Span added to length
    // below stays true.
    child->nested = true;
    child->parent = _core.get();
    _core->items.push_back({at, child, nullptr, _core->items.size()});
    _core->sorted = false;
    // Callbacks and intervals leave this alone: after a 2 s and a 1 s Append, Join places its
    // tween at 2 even if an interval was added since.
    _core->lastInsertStart = at;
    _core->length = std::max(_core->length, at + child->Span());
}

Sequence& Sequence::Append(const Tween& tween) {
    // length is read before Place can test the core.
    if (_core) {
        Place(_core->length, tween);
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (_core) {
        Place(_core->lastInsertStart, tween);
    }
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    Place(NonNegative(atSeconds), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (CanEdit()) {
        _core->length += NonNegative(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (_core) {
        PlaceCallback(_core->length, std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    PlaceCallback(NonNegative(atSeconds), std::move(callback));
    return *this;
}

void Sequence::PlaceCallback(double at, std::function<void()> callback) {
    if (!CanEdit()) {
        return;
    }
    auto cb = std::make_shared<std::function<void()>>(std::move(callback));
    _core->items.push_back({at, nullptr, cb, _core->items.size()});
    _core->sorted = false;
    // A callback beyond the end stretches the timeline, which otherwise would stop short of it.
    _core->length = std::max(_core->length, at);
}

} // namespace engine::tween
