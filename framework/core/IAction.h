#pragma once

#include <string>

namespace framework::core {

// A timed action: executed once, then updated every frame until it reports that it has finished.
class IAction {
public:
    virtual ~IAction() = default;
    virtual const std::string& Id() const = 0;
    virtual void SetId(std::string id) = 0;
    virtual bool IsFinish() const = 0;
    virtual void SetIsFinish(bool isFinish) = 0;
    virtual bool IsExecuting() const = 0;
    virtual void SetIsExecuting(bool isExecuting) = 0;
    virtual void Execute() = 0;
    // dt: the frame's time step in seconds.
    virtual void Update(float dt) = 0;
};

} // namespace framework::core
