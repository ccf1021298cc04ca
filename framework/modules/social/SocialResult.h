#pragma once

#include <any>
#include <functional>
#include <string>

namespace framework::modules::social {

// The outcome of a social network call.
struct SocialResult {
    bool success = false;
    std::string message;
    std::any data;
};

using SocialResultCallback = std::function<void(const SocialResult& result)>;

} // namespace framework::modules::social
