#pragma once

#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/core/IFrameEventReceiver.h"
#include "framework/core/PersistentSingleton.h"

namespace framework::core {

// Lends the frame loop to objects that have none: registered receivers get start, frame, late
// frame, quit and pause calls, and data assets run their timed routines on this object.
//
// A receiver's call that throws is logged and the rest of that pass still runs; the runner keeps
// the receiver (a failing OnStart still counts as started, so it is not retried every frame).
class FrameEventRunner : public PersistentSingleton<FrameEventRunner> {
public:
    // Appends the receiver unless it is listed already; its removal mark is left as it is.
    void Register(std::shared_ptr<IFrameEventReceiver> receiver);
    // Marks the receiver; it leaves the list at the end of the next frame.
    void UnRegister(IFrameEventReceiver* receiver);
    // Empties the receiver list (receivers queued for removal stay queued).
    void Reset();

    const std::vector<std::shared_ptr<IFrameEventReceiver>>& Receivers() const { return _receivers; }

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;

private:
    bool IsQueued(const IFrameEventReceiver* receiver) const;

    std::vector<std::shared_ptr<IFrameEventReceiver>> _receivers;
    std::vector<std::shared_ptr<IFrameEventReceiver>> _tobeRemoved;
    bool _stopped = false; // a duplicate that is removing itself runs no passes
};

MENAGERIE_TYPE(FrameEventRunner, "framework::core::FrameEventRunner", engine::Component)

} // namespace framework::core
