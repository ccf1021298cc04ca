/*
 * Turns JSON files into named assets and finds them by name. Files are read and parsed first, then
 * the whole batch is loaded together: objects are created and their names claimed, fields are read
 * with references resolved through this database, and only then are the assets told they are
 * loaded. Assets sit in a name map and in a list sorted by source and position, and the two must
 * be changed together.
 */
#include "engine/data/AssetDatabase.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/JsonVisitor.h"
#include "engine/core/Log.h"
#include "engine/data/AssetReferenceHooks.h"
#include "engine/os/File.h"
#include "engine/os/Paths.h"

namespace engine::data {
using nlohmann::json;

struct AssetDatabase::ParsedFile {
    std::string source;
    json root;
};

struct AssetDatabase::Pending {
    // Points into a ParsedFile's JSON, so the batch's files must stay alive and unchanged until
    // the second pass is done.
    const json* object;
    std::shared_ptr<engine::Asset> asset;
};

AssetDatabase::AssetDatabase() = default;
AssetDatabase::~AssetDatabase() = default;

AssetDatabase& AssetDatabase::Shared() {
    static AssetDatabase* shared = new AssetDatabase(); // outlives every static that holds an asset
    return *shared;
}

AssetLoadReport AssetDatabase::LoadFolder(const std::string& folder) {
    AssetLoadReport report;
    if (!os::File::IsDirectory(folder)) {
        report.errors.push_back("Asset folder not found: " + folder);
        engine::Log::Error(report.errors.back());
        return report;
    }
    std::vector<ParsedFile> files;
    for (const std::string& path : os::File::ListFilesRecursive(folder)) {
        if (os::Paths::Extension(path) != ".json") {
            continue;
        }
        os::FileResult<std::string> text = os::File::ReadText(path);
        if (!text) {
            report.errors.push_back("Cannot read asset file " + path + ": " + text.error);
            engine::Log::Error(report.errors.back());
            continue;
        }
        // The last argument turns parse exceptions off; malformed text yields a discarded value,
        // and the other files still load.
        json root = json::parse(text.value, nullptr, false);
        if (root.is_discarded()) {
            report.errors.push_back("Malformed JSON in asset file " + path);
            engine::Log::Error(report.errors.back());
            continue;
        }
        files.push_back({path, std::move(root)});
    }
    return LoadFiles(files, std::move(report));
}

AssetLoadReport AssetDatabase::LoadContent() {
    return LoadFolder(os::Paths::Join(os::Paths::ContentDir(), "data"));
}

AssetLoadReport AssetDatabase::LoadText(std::string_view text, const std::string& sourceName) {
    AssetLoadReport report;
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        report.errors.push_back("Malformed JSON in asset file " + sourceName);
        engine::Log::Error(report.errors.back());
        return report;
    }
    std::vector<ParsedFile> files;
    files.push_back({sourceName, std::move(root)});
    return LoadFiles(files, std::move(report));
}

AssetLoadReport AssetDatabase::LoadFiles(std::vector<ParsedFile>& files, AssetLoadReport report) {
    // First pass: make every asset and claim its name, so that the second pass can resolve
    // references to any asset of the batch.
    std::vector<Pending> pending;
    for (const ParsedFile& file : files) {
        std::vector<const json*> objects;
        // A file holds either an array of assets or a single one at position 0.
        if (file.root.is_array()) {
            for (const json& element : file.root) {
                objects.push_back(&element);
            }
        } else {
            objects.push_back(&file.root);
        }
        // In a file with two unnamed objects the first claims this name and the second is skipped
        // because it is taken.
        std::string defaultName = os::Paths::Stem(file.source);
        for (size_t position = 0; position < objects.size(); ++position) {
            const json& object = *objects[position];
            std::string where = file.source + " #" + std::to_string(position);
            auto skip = [&](const std::string& why) {
                engine::Log::Warning("Asset skipped (" + why + ") in " + where);
                report.skipped++;
            };
            if (!object.is_object()) {
                skip("not an object");
                continue;
            }
            auto typeIt = object.find("$type");
            if (typeIt == object.end() || !typeIt->is_string()) {
                skip("no \"$type\"");
                continue;
            }
            const std::string& typeName = typeIt->get_ref<const std::string&>();
            engine::Type type = engine::Type::FromName(typeName);
            if (!type) {
                skip("unknown type " + typeName);
                continue;
            }
            // The shared pointer owns the object before the cast, so one that is not an asset is
            // deleted when the cast gives null.
            auto asset =
                std::dynamic_pointer_cast<engine::Asset>(std::shared_ptr<engine::Reflectable>(type.Create()));
            if (!asset) {
                skip("type " + typeName + " is abstract or not an asset");
                continue;
            }
            auto nameIt = object.find("name");
            std::string name = nameIt != object.end() && nameIt->is_string() &&
                                       !nameIt->get_ref<const std::string&>().empty()
                                   ? nameIt->get<std::string>()
                                   : defaultName;
            // The first claim wins, also over earlier loads: loading the same folder again skips
            // its assets and does not refresh them.
            if (_byName.count(name)) {
                skip("the name " + name + " is taken");
                continue;
            }
            asset->SetName(name);
            _byName.emplace(name, asset);
            _entries.push_back({asset, file.source, position});
            pending.push_back({&object, asset});
        }
    }

    AssetReferenceHooks hooks(this);
    // Reading fields starts only when every name is claimed, so an asset in the first file can
    // refer to one in the last, and two can refer to each other.
    for (Pending& p : pending) {
        engine::JsonReader reader(*p.object, &hooks);
        p.asset->Reflect(reader);
    }
    SortEntries();
    // A separate loop, so OnLoaded finds the fields of the whole batch already read, not just
    // those of its own asset.
    for (Pending& p : pending) {
        p.asset->OnLoaded();
    }
    report.loaded += pending.size();
    return report;
}

// Refuses a null, unnamed or already taken asset by returning false. The caller supplies a
// finished asset: neither Reflect nor OnLoaded is called here.
bool AssetDatabase::Add(std::shared_ptr<engine::Asset> asset, const std::string& sourceName) {
    if (!asset || asset->Name().empty() || _byName.count(asset->Name())) {
        return false;
    }
    _byName.emplace(asset->Name(), asset);
    size_t position = 0;
    for (const Entry& entry : _entries) {
        if (entry.source == sourceName) {
            // One past the highest position of that source: after 0, 1 and 4 comes 5, and a new
            // source starts at 0.
            position = std::max(position, entry.position + 1);
        }
    }
    _entries.push_back({std::move(asset), sourceName, position});
    SortEntries();
    return true;
}

void AssetDatabase::SortEntries() {
    std::stable_sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) {
        return a.source != b.source ? a.source < b.source : a.position < b.position;
    });
}

std::shared_ptr<engine::Asset> AssetDatabase::Find(std::string_view name) const {
    auto it = _byName.find(std::string(name));
    return it == _byName.end() ? nullptr : it->second;
}

// Drops only the database's own references; an asset still held elsewhere lives on.
void AssetDatabase::Clear() {
    _entries.clear();
    _byName.clear();
}

// Copies by writing the original's fields to JSON and reading them into a fresh object of the same
// dynamic type, so only what Reflect visits is carried over, plus the name. The copy is not
// entered in the database, where a name can belong to one asset only.
std::shared_ptr<engine::Asset> AssetDatabase::CloneAsset(engine::Asset& original) const {
    engine::Type type = engine::Type::FromObject(original);
    auto copy = std::dynamic_pointer_cast<engine::Asset>(std::shared_ptr<engine::Reflectable>(type.Create()));
    if (!copy) {
        engine::Log::Warning("Cannot clone asset " + original.Name() + ": its type is not registered");
        return nullptr;
    }
    AssetReferenceHooks hooks(this);
    engine::JsonWriter writer(&hooks);
    original.Reflect(writer);
    engine::JsonReader reader(writer.Result(), &hooks);
    copy->Reflect(reader);
    copy->SetName(original.Name());
    copy->OnLoaded();
    return copy;
}

} // namespace engine::data
