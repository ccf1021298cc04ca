/*
 * Gives the request methods fixed numbers, so reordering the list changes none.
 */
#pragma once

#include <cstdint>

namespace game::net {

enum class HTTPType : std::int32_t { Get = 0, Post = 1, Put = 2, Delete = 3 };

} // namespace game::net
