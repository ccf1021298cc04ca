#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace engine::data {

// Lenient conversions of one JSON value, as server replies need them: a number where a text is
// expected gives its decimal text, a text holding a whole number reads as that number, 3.0 reads
// as the integer 3. Out-of-range and fractional numbers for integers, null and other kinds fail,
// leaving `out` unchanged.
bool ConvertJson(const nlohmann::json& value, bool& out);
bool ConvertJson(const nlohmann::json& value, int32_t& out);
bool ConvertJson(const nlohmann::json& value, int64_t& out);
bool ConvertJson(const nlohmann::json& value, uint64_t& out);
bool ConvertJson(const nlohmann::json& value, float& out);
bool ConvertJson(const nlohmann::json& value, double& out);
bool ConvertJson(const nlohmann::json& value, std::string& out);

} // namespace engine::data
