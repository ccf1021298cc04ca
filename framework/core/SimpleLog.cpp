/*
 * Gates messages by the enabled flag and, except in the Log overloads without a type, by the
 * filter bits, then passes them to the engine log. Tagged overloads first join tag and message
 * into one string; those that filter leave the check to their untagged partner.
 */
#include "framework/core/SimpleLog.h"

#include <string>

#include "engine/core/Log.h"

namespace framework::core {
namespace {

std::string Tagged(std::string_view logTag, std::string_view obj) {
    std::string text = "[";
    text.append(logTag);
    text.append("] - ");
    text.append(obj);
    return text;
}

} // namespace

bool SimpleLog::IsLogTypeAllow(LogType logType) const {
    // Every bit of logType must be in the filter, so a combination with one bit missing is
    // refused.
    return (_filterLogType & logType) == logType;
}

void SimpleLog::Log(LogType type, std::string_view obj) {
    if (!_logEnabled || !IsLogTypeAllow(type)) {
        return;
    }
    switch (type) {
    case LogType::Log:
        engine::Log::Info(obj);
        break;
    case LogType::Warning:
        engine::Log::Warning(obj);
        break;
    case LogType::Error:
        engine::Log::Error(obj);
        break;
    default:
        break;
    }
}

void SimpleLog::Log(LogType type, std::string_view logTag, std::string_view obj) {
    // The tagged text is built before the check, even when the message is then dropped.
    Log(type, Tagged(logTag, obj));
}

void SimpleLog::Log(std::string_view logTag, std::string_view obj) {
    // Checked before tagging, so a disabled log builds no string here.
    if (_logEnabled) {
        engine::Log::Info(Tagged(logTag, obj));
    }
}

void SimpleLog::Log(std::string_view obj) {
    if (_logEnabled) {
        engine::Log::Info(obj);
    }
}

void SimpleLog::LogWarning(std::string_view logTag, std::string_view obj) {
    LogWarning(Tagged(logTag, obj));
}

void SimpleLog::LogWarning(std::string_view obj) {
    if (_logEnabled && HasBit(LogType::Warning)) {
        engine::Log::Warning(obj);
    }
}

void SimpleLog::LogError(std::string_view logTag, std::string_view obj) {
    LogError(Tagged(logTag, obj));
}

void SimpleLog::LogError(std::string_view obj) {
    if (_logEnabled && HasBit(LogType::Error)) {
        engine::Log::Error(obj);
    }
}

void SimpleLog::LogException(const std::exception& exception) {
    if (_logEnabled && HasBit(LogType::Exception)) {
        engine::Log::Exception(exception);
    }
}

} // namespace framework::core
