#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine::data {

// What one load did. Warnings (unknown types, duplicate names, unresolved references) go to the log.
struct AssetLoadReport {
    size_t loaded = 0;
    size_t skipped = 0;              // entries that made no asset: unknown or unusable type, taken name
    std::vector<std::string> errors; // files that could not be read or parsed, each naming the file
    bool Ok() const { return errors.empty(); }
};

// The data assets, one shared object per asset name.
//
// A data file holds one asset object or an array of them. Each object names its class in "$type"
// (a registered type deriving from engine::Asset) and its runtime name in "name" (the file's base
// name when absent); the other members are the fields that the class reflects. References to
// other assets are their names. Loading creates every asset of the batch first and reads the
// fields second, so references resolve whatever the order of files; then OnLoaded runs on each
// new asset in load order (file path, then position in the file).
//
// Loading happens on the main thread before start-up; afterwards the database is only read.
class AssetDatabase {
public:
    AssetDatabase();
    ~AssetDatabase();
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    // The database the app loads at start-up and the serializer resolves names against.
    static AssetDatabase& Shared();

    // Every *.json file below the folder, in path order.
    AssetLoadReport LoadFolder(const std::string& folder);
    // The content folder's data/ folder.
    AssetLoadReport LoadContent();
    // One file's text; sourceName stands for its path (order, default names, messages).
    AssetLoadReport LoadText(std::string_view json, const std::string& sourceName);
    // Adds an asset made in code under its name; false when the name is empty or taken.
    bool Add(std::shared_ptr<engine::Asset> asset, const std::string& sourceName = "");

    std::shared_ptr<engine::Asset> Find(std::string_view name) const;
    // The named asset when it is a T, else none.
    template <class T> std::shared_ptr<T> Get(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(Find(name));
    }
    // Every asset that is a T, by source path and then position in the source.
    template <class T> std::vector<std::shared_ptr<T>> All() const {
        std::vector<std::shared_ptr<T>> result;
        for (const Entry& entry : _entries) {
            if (auto typed = std::dynamic_pointer_cast<T>(entry.asset)) {
                result.push_back(std::move(typed));
            }
        }
        return result;
    }
    size_t Count() const { return _entries.size(); }
    void Clear();

    // A fresh copy made through Reflect: the original's fields written to JSON and read into a new
    // object of the same class, with the same name, then OnLoaded. References to shared assets still
    // point at the shared assets; assets held inline are copied. The copy is not added here.
    std::shared_ptr<engine::Asset> CloneAsset(engine::Asset& original) const;
    template <class T> std::shared_ptr<T> Clone(const std::shared_ptr<T>& original) const {
        return original ? std::dynamic_pointer_cast<T>(CloneAsset(*original)) : nullptr;
    }

private:
    struct Entry {
        std::shared_ptr<engine::Asset> asset;
        std::string source;
        size_t position = 0;
    };
    struct Pending;
    struct ParsedFile;

    AssetLoadReport LoadFiles(std::vector<ParsedFile>& files, AssetLoadReport report);
    void SortEntries();

    std::vector<Entry> _entries;
    std::unordered_map<std::string, std::shared_ptr<engine::Asset>> _byName;
};

} // namespace engine::data
