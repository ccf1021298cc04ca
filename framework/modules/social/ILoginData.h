#pragma once

namespace framework::modules::social {

// What a network needs to log in; each network defines its own.
class ILoginData {
public:
    virtual ~ILoginData() = default;
};

} // namespace framework::modules::social
