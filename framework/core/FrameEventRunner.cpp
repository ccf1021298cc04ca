/*
 * Drives registered receivers through the start, frame, late-frame, quit and pause passes. Removal
 * takes several steps: UnRegister only sets a mark, Update or LateUpdate puts the marked receiver
 * in _tobeRemoved, and the end of LateUpdate takes the queued ones out of _receivers. A receiver
 * can therefore unregister itself or another during a pass without shifting the list under the
 * loop.
 */
#include "framework/core/FrameEventRunner.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace framework::core {
namespace {

template <class F> void Guarded(F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    } catch (...) {
        engine::Log::Exception("unknown exception in a frame receiver");
    }
}

// Called from both Start and Update, so a receiver registered after Start gets its OnStart just
// before its first frame. The flag is set after the guarded call, and so also when OnStart threw.
void StartIfNeeded(IFrameEventReceiver& receiver) {
    if (!receiver.HasStarted()) {
        Guarded([&] { receiver.OnStart(); });
        receiver.SetHasStarted(true);
    }
}

} // namespace

void FrameEventRunner::Register(std::shared_ptr<IFrameEventReceiver> receiver) {
    if (!receiver) {
        return;
    }
    // Compares pointers, so two separate objects with equal contents are both listed.
    if (std::find(_receivers.begin(), _receivers.end(), receiver) == _receivers.end()) {
        _receivers.push_back(std::move(receiver));
    }
}

void FrameEventRunner::UnRegister(IFrameEventReceiver* receiver) {
    if (receiver) {
        receiver->SetWillRemoved(true);
    }
}

void FrameEventRunner::Reset() {
    _receivers.clear();
}

bool FrameEventRunner::IsQueued(const IFrameEventReceiver* receiver) const {
    return std::any_of(_tobeRemoved.begin(), _tobeRemoved.end(),
                       [receiver](const auto& queued) { return queued.get() == receiver; });
}

void FrameEventRunner::Start() {
    if (!Init()) {
        // Turns off Update and LateUpdate for this object, since both return at once when the flag
        // is set.
        _stopped = true;
        return;
    }
    auto receivers = _receivers; // a receiver may register others while starting
    for (auto& receiver : receivers) {
        StartIfNeeded(*receiver);
    }
}

void FrameEventRunner::Update() {
    if (_stopped) {
        return;
    }
    // Receivers registered during the pass are first seen next frame.
    size_t count = _receivers.size();
    // The second test covers a receiver that calls Reset: the list is then shorter than count, and
    // indexing on would read past its end.
    for (size_t i = 0; i < count && i < _receivers.size(); ++i) {
        // A copy of the pointer, not a reference: the receiver's own call may grow or empty the
        // vector, and the object must survive until that call returns.
        std::shared_ptr<IFrameEventReceiver> receiver = _receivers[i];
        if (IsQueued(receiver.get()) || !receiver->WillRemoved()) {
            StartIfNeeded(*receiver);
            if (receiver->NeedFrame()) {
                Guarded([&] { receiver->OnFrame(); });
            }
        } else {
            _tobeRemoved.push_back(receiver);
        }
    }
}

void FrameEventRunner::LateUpdate() {
    if (_stopped) {
        return;
    }
    size_t count = _receivers.size();
    for (size_t i = 0; i < count && i < _receivers.size(); ++i) {
        std::shared_ptr<IFrameEventReceiver> receiver = _receivers[i];
        if (!IsQueued(receiver.get()) && receiver->WillRemoved()) {
            // A receiver marked after Update visited it is queued here without a late frame, while
            // one that Update already queued goes to the branch below and may still get its last
            // one.
            _tobeRemoved.push_back(receiver);
        } else if (receiver->NeedLateFrame()) {
            Guarded([&] { receiver->OnLateFrame(); });
        }
    }
    if (!_tobeRemoved.empty()) {
        // Erasing waits until the loop is over, because removing an entry earlier would move the
        // next receiver into its index and skip it.
        for (auto& queued : _tobeRemoved) {
            std::erase(_receivers, queued);
        }
        _tobeRemoved.clear();
    }
}

void FrameEventRunner::OnApplicationQuit() {
    // Iterates over a copy, so a receiver may register others or reset the list from its call.
    auto receivers = _receivers;
    for (auto& receiver : receivers) {
        Guarded([&] { receiver->OnQuit(); });
    }
}

void FrameEventRunner::OnApplicationPause(bool paused) {
    auto receivers = _receivers;
    for (auto& receiver : receivers) {
        Guarded([&] { receiver->OnPause(paused); });
    }
}

} // namespace framework::core
