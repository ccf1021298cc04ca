#pragma once

#include "framework/core/IEventMessenger.h"

namespace framework::core {

// The bus behind IEventMessenger. Every messenger object shares one map of names, which outlives
// them all and is emptied only by Clear. Main thread only.
class EventMessenger : public IEventMessenger {
public:
    void UnsubscribeAll(const std::string& eventName) override;
    void Clear() override;

protected:
    std::shared_ptr<CallbackBase> Find(const std::string& eventName) override;
    std::shared_ptr<CallbackBase> FindOrCreate(const std::string& eventName, KindFactory make) override;
};

} // namespace framework::core
