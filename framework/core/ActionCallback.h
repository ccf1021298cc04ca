#pragma once

#include <functional>

#include "framework/core/IAction.h"

namespace framework::core {

// An action that runs a callback when executed and finishes only when someone (the callback, at
// once or later) sets IsFinish.
class ActionCallback : public IAction {
public:
    std::function<void(IAction& action)> callback;

    const std::string& Id() const override { return _id; }
    void SetId(std::string id) override { _id = std::move(id); }
    bool IsFinish() const override { return _isFinish; }
    void SetIsFinish(bool isFinish) override { _isFinish = isFinish; }
    bool IsExecuting() const override { return _isExecuting; }
    void SetIsExecuting(bool isExecuting) override { _isExecuting = isExecuting; }
    void Execute() override {
        _isExecuting = true;
        if (callback) {
            callback(*this);
        }
    }
    void Update(float dt) override {}

private:
    std::string _id;
    bool _isFinish = false;
    bool _isExecuting = false;
};

} // namespace framework::core
