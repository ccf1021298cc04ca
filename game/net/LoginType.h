#pragma once

#include <cstdint>
#include <functional>

namespace game::net {

// How the player logged in; kept in the profile. The identity service shares the anonymous value.
enum class LoginType : std::int32_t { Anonymous = 0, ORE = 0, Facebook = 1, Google = 2, Apple = 3 };

// The result of a login flow: success or not.
using LoginCallback = std::function<void(bool success)>;

} // namespace game::net
