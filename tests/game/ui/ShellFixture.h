/*
 * Gives each test a folder of its own and brings the global paths, preferences, services and
 * localization to a known state around it. Set-up redirects the paths before it reloads and clears
 * the preferences, so the clearing hits the temporary ones. Tear-down destroys the app first,
 * while services and folder still exist. A derived fixture calls the base set-up before its own
 * work and the base tear-down after it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/os/Paths.h"
#include "engine/os/Preferences.h"
#include "engine/services/Localization.h"
#include "engine/tween/TweenManager.h"
#include "framework/core/ServiceLocator.h"
#include "support/TestApp.h"

namespace shell_tests {

// A stepped app with a temporary data folder (preferences) and a localization folder of its own.
class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X characters in place, so the pattern must be a writable array.
        char pattern[] = "/tmp/menagerie-shell-XXXXXX";
        _folder = ::mkdtemp(pattern);
        engine::os::Paths::SetDataDir(_folder + "/data");
        engine::os::Paths::EnsureDataDir();
        engine::os::Preferences::Reload();
        engine::os::Preferences::DeleteAll();
        std::filesystem::create_directories(_folder + "/localization");
        WriteEnglish("{}");
        app = std::make_unique<testing_support::TestApp>();
    }

    void TearDown() override {
        app.reset();
        framework::core::ServiceLocator::Clear();
        engine::services::Localization::Reset();
        engine::os::Paths::SetDataDir("");
        std::filesystem::remove_all(_folder);
    }

    // Writes the English table and reloads it.
    void WriteEnglish(const std::string& json) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the language is loaded from it.
        std::ofstream(_folder + "/localization/English.json") << json;
        engine::services::Localization::SetFolder(_folder + "/localization");
        engine::services::Localization::SetLanguage("English");
    }

    const std::string& Folder() const { return _folder; }

    std::unique_ptr<testing_support::TestApp> app;

private:
    std::string _folder;
};

} // namespace shell_tests
