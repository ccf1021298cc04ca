#pragma once

#include <string>

namespace engine::os {

// The device's preference store: a PreferenceStore over "preferences.json" in the data folder.
// It follows Paths::DataDir: the first call after the folder changed loads that folder's file.
// See PreferenceStore for the file and the durability of changes.
class Preferences {
public:
    static constexpr const char* FileName = "preferences.json";

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static bool Save();

    // Reads the file again (another process or a test wrote it).
    static void Reload();
    static std::string FilePath();
};

} // namespace engine::os
