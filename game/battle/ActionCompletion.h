#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/battle/ActionDetail.h"
#include "game/battle/EventHandler.h"

namespace game::battle {

// The end of one action as every action component reports it: the action is marked complete, then the
// completion callback runs once with the component as sender. The animation's later steps run through
// Guard: an error in one is logged and ends the action, so the playback never waits for it forever.
class ActionCompletion : public std::enable_shared_from_this<ActionCompletion> {
public:
    static std::shared_ptr<ActionCompletion>
    Make(engine::Object* sender, std::shared_ptr<ActionDetail> action, EventHandler onComplete) {
        return std::shared_ptr<ActionCompletion>(
            new ActionCompletion(sender, std::move(action), std::move(onComplete)));
    }

    // Once only; later calls do nothing.
    void Complete() {
        if (_done) {
            return;
        }
        _done = true;
        if (_action) {
            _action->Completed();
        }
        if (_onComplete) {
            EventHandler callback = std::move(_onComplete);
            _onComplete = nullptr;
            callback(_sender.GetObject(), nullptr);
        }
    }
    bool IsDone() const { return _done; }
    const std::shared_ptr<ActionDetail>& Action() const { return _action; }

    // Runs f; an error is logged and completes the action.
    template <class F> void Run(F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            engine::Log::Exception(e);
            Complete();
        }
    }
    // A step to hand to a tween or a callback: it runs f through Run.
    template <class F> std::function<void()> Guard(F f) {
        return [self = shared_from_this(), f = std::move(f)]() mutable { self->Run(f); };
    }

    // A step that completes the action.
    std::function<void()> Completer() {
        auto self = shared_from_this();
        return Guard([self] { self->Complete(); });
    }

private:
    ActionCompletion(engine::Object* sender, std::shared_ptr<ActionDetail> action, EventHandler onComplete)
        : _sender(sender), _action(std::move(action)), _onComplete(std::move(onComplete)) {}

    engine::RefBase _sender;
    std::shared_ptr<ActionDetail> _action;
    EventHandler _onComplete;
    bool _done = false;
};

} // namespace game::battle
