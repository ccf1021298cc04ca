#pragma once

#include "framework/core/IAction.h"

namespace framework::core {

// A wait of a fixed length. The elapsed time is never reset, so executing a finished interval
// again finishes it on its next update.
class ActionInterval : public IAction {
public:
    float duration = 0;

    const std::string& Id() const override { return _id; }
    void SetId(std::string id) override { _id = std::move(id); }
    bool IsFinish() const override { return _isFinish; }
    void SetIsFinish(bool isFinish) override { _isFinish = isFinish; }
    bool IsExecuting() const override { return _isExecuting; }
    void SetIsExecuting(bool isExecuting) override { _isExecuting = isExecuting; }
    void Execute() override { _isExecuting = true; }
    void Update(float dt) override;

private:
    float _currentDuration = 0;
    std::string _id;
    bool _isFinish = false;
    bool _isExecuting = false;
};

} // namespace framework::core
