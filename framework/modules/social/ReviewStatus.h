/*
 * Gives the player's answer to the rating request fixed numbers.
 */
#pragma once

#include <cstdint>

namespace framework::modules::social {

enum class ReviewStatus : int32_t { NotRatedYet = 0, Rated = 1, Later = 2, Deny = 3 };

} // namespace framework::modules::social
