#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace framework::core {

// The remote-configuration service. Nothing in the client implements or registers one, so the
// steps that ask for it find none.
class IRemoteConfigManager {
public:
    virtual ~IRemoteConfigManager() = default;

    // Raised when a fetch has completed; subscribe and unsubscribe here.
    virtual engine::Event<>& UpdateCompleted() = 0;
    virtual void Initialize(const std::map<std::string, std::any>& defaultDatas) = 0;
    virtual void ForceUpdate() = 0;
    virtual std::string GetString(const std::string& key) = 0;
    virtual bool GetBool(const std::string& key) = 0;
    virtual int32_t GetInt(const std::string& key) = 0;
    virtual float GetFloat(const std::string& key) = 0;
    virtual int64_t GetLong(const std::string& key) = 0;
    virtual std::vector<std::string> GetKeys() = 0;
};

} // namespace framework::core
