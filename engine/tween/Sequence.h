#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine::tween {

// A timeline of tweens and callbacks that plays as one tween.
//
// Append places at the timeline's end, Join at the start of the item added last, Insert at a time.
// A nested tween's delay is part of its slot. Callbacks fire when the timeline passes them, on every
// loop (a yoyo turn passes its turning point once). An empty sequence completes on its next update.
// A sequence is built before it starts: items added after it started, or to a sequence that is itself
// nested, are ignored with a warning; so are tweens that already started, died or sit in a sequence.
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    // The Tween settings, returning the sequence for chaining.
    Sequence& SetEase(Ease ease) { return Self(Tween::SetEase(ease)); }
    Sequence& SetDelay(float seconds) { return Self(Tween::SetDelay(seconds)); }
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Self(Tween::SetLoops(loops, type));
    }
    Sequence& SetUpdate(bool unscaled) { return Self(Tween::SetUpdate(unscaled)); }
    Sequence& SetTarget(Object* target) { return Self(Tween::SetTarget(target)); }
    Sequence& OnComplete(std::function<void()> cb) { return Self(Tween::OnComplete(std::move(cb))); }
    Sequence& OnKill(std::function<void()> cb) { return Self(Tween::OnKill(std::move(cb))); }
    Sequence& OnUpdate(std::function<void()> cb) { return Self(Tween::OnUpdate(std::move(cb))); }

private:
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}
    Sequence& Self(Tween&) { return *this; }
    bool CanEdit() const;
    void Place(double at, const Tween& tween);
    void PlaceCallback(double at, std::function<void()> callback);
};

} // namespace engine::tween
