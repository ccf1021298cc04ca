/*
 * Carries the environment name for a start of the remote services; the setter returns the object
 * itself, so calls can be chained.
 */
#pragma once

#include <string>

namespace engine::services {

// Options of the remote-services start.
class InitializationOptions {
public:
    InitializationOptions& SetEnvironmentName(std::string name) {
        _environmentName = std::move(name);
        return *this;
    }
    const std::string& EnvironmentName() const { return _environmentName; }

private:
    std::string _environmentName;
};

} // namespace engine::services
