#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace framework::core {

// The network-setting families (analytics, social) initialise their settings the same way:
// S has Completed, Running, RunRoutine(...) and Initialize().

// The listed settings without the empty entries (an entry whose asset is missing has nothing to create).
template <class S>
std::vector<std::shared_ptr<S>> PresentSettings(const std::vector<std::shared_ptr<S>>& listed) {
    std::vector<std::shared_ptr<S>> settings;
    for (const auto& setting : listed) {
        if (setting) {
            settings.push_back(setting);
        }
    }
    return settings;
}

// Each frame starts every setting that has neither completed nor started, until all have completed;
// then sets *allCompleted.
template <class S>
engine::Routine InitializeSettings(std::vector<std::shared_ptr<S>> settings, bool* allCompleted) {
    while (true) {
        bool all = true;
        for (const auto& setting : settings) {
            bool done = setting->Completed;
            if (!done && !setting->Running) {
                setting->Running = true;
                setting->RunRoutine(setting->Initialize());
                done = setting->Completed;
            }
            all = all && done;
        }
        if (all) {
            *allCompleted = true;
            co_return;
        }
        co_await engine::NextFrame();
    }
}

// Each frame reports the share of completed settings, until all have completed.
template <class S>
engine::Routine ReportSettingsProgress(std::vector<std::shared_ptr<S>> settings,
                                       std::function<void(float)> report) {
    float total = static_cast<float>(settings.size());
    while (true) {
        auto completed =
            std::count_if(settings.begin(), settings.end(), [](const auto& s) { return s->Completed; });
        if (static_cast<size_t>(completed) == settings.size()) {
            co_return;
        }
        report(static_cast<float>(completed) / total);
        co_await engine::NextFrame();
    }
}

} // namespace framework::core
