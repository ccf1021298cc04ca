#pragma once

namespace framework::core {

// An object without a frame loop of its own that FrameEventRunner calls every frame.
class IFrameEventReceiver {
public:
    virtual ~IFrameEventReceiver() = default;
    // Once, before the receiver's first frame call.
    virtual void OnStart() = 0;
    virtual void OnFrame() = 0;
    virtual void OnLateFrame() = 0;
    virtual void OnQuit() = 0;
    virtual void OnPause(bool paused) = 0;
    // Set by the runner after OnStart.
    virtual bool HasStarted() const = 0;
    virtual void SetHasStarted(bool started) = 0;
    virtual bool NeedFrame() const = 0;
    virtual bool NeedLateFrame() const = 0;
    // The removal mark, set by FrameEventRunner::UnRegister.
    virtual bool WillRemoved() const = 0;
    virtual void SetWillRemoved(bool willRemoved) = 0;
};

} // namespace framework::core
