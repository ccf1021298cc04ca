/*
 * Passes each static call on to the ILogger service registered under "default". The service is
 * looked up again for every message and no pointer is kept here, so a logger registered late
 * receives the messages that follow, while earlier ones are dropped.
 */
#include "framework/core/Logger.h"

#include "framework/core/ServiceLocator.h"

namespace framework::core {
namespace {

ILogger* Current() {
    return ServiceLocator::Get<ILogger>("default");
}

} // namespace

// Shares the key "default" with Current(); a logger added under another key would not be found by
// the calls below.
void Logger::EnableLogger(std::shared_ptr<ILogger> logger) {
    ServiceLocator::Add<ILogger>(std::move(logger), true, "default");
}

void Logger::Log(std::string_view message) {
    if (ILogger* logger = Current()) {
        logger->Log(message);
    }
}

void Logger::Log(std::string_view tag, std::string_view message) {
    if (ILogger* logger = Current()) {
        logger->Log(tag, message);
    }
}

void Logger::LogWarning(std::string_view message) {
    if (ILogger* logger = Current()) {
        logger->LogWarning(message);
    }
}

void Logger::LogWarning(std::string_view tag, std::string_view message) {
    if (ILogger* logger = Current()) {
        logger->LogWarning(tag, message);
    }
}

void Logger::LogError(std::string_view message) {
    if (ILogger* logger = Current()) {
        logger->LogError(message);
    }
}

void Logger::LogError(std::string_view tag, std::string_view message) {
    if (ILogger* logger = Current()) {
        logger->LogError(tag, message);
    }
}

void Logger::LogException(const std::exception& exception) {
    if (ILogger* logger = Current()) {
        logger->LogException(exception);
    }
}

} // namespace framework::core
