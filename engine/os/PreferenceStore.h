#pragma once

#include <map>
#include <mutex>
#include <string>
#include <variant>

namespace engine::os {

// A key-value store of ints, floats and texts kept in one JSON file:
//   {"ints": {"KEY": 1}, "floats": {"KEY": 0.5}, "strings": {"KEY": "text"}}
// (a float that is not finite is stored as the text "nan", "inf" or "-inf").
// Every change is written at once through an atomic write, so it survives a crash right after
// the call; Save() writes again (after a failed write, say). Reading a key under another type than
// it was stored with gives the default. Thread-safe.
class PreferenceStore {
public:
    // Loads the file when it exists; a damaged file is logged and the store starts empty.
    explicit PreferenceStore(std::string filePath);

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes the file (creating its folder); false when that fails.
    bool Save();
    // Drops the in-memory values and reads the file again.
    void Reload();

    const std::string& FilePath() const { return _filePath; }

private:
    using Value = std::variant<int, float, std::string>;
    void Set(const std::string& key, Value value);
    void LoadLocked();
    bool SaveLocked();

    std::string _filePath;
    mutable std::mutex _mutex;
    std::map<std::string, Value> _values;
};

} // namespace engine::os
