/*
 * Turns references to shared assets into names on writing, and names back into the shared objects
 * on reading. In both directions false leaves the value to the caller, while true means the
 * reference is settled, even if it is settled as none after a warning.
 */
#include "engine/data/AssetReferenceHooks.h"

#include "engine/core/Log.h"
#include "engine/data/AssetDatabase.h"

namespace engine::data {

bool AssetReferenceHooks::WriteAsset(const std::shared_ptr<engine::Asset>& asset, nlohmann::json& out) {
    if (!asset) {
        out = nullptr;
        return true;
    }
    // The test compares pointers, not names, so a clone bearing the name of a held asset is not
    // mistaken for it.
    if (!_assets || _assets->Find(asset->Name()) != asset) {
        return false;
    }
    out = asset->Name();
    return true;
}

bool AssetReferenceHooks::ReadAsset(const nlohmann::json& stored, engine::Type expected,
                                    std::shared_ptr<engine::Asset>& out) {
    if (stored.is_object()) {
        return false;
    }
    out.reset();
    if (stored.is_null()) {
        return true;
    }
    if (!stored.is_string()) {
        engine::Log::Warning("Asset reference is neither a name nor an object: " + stored.dump());
        return true;
    }
    const std::string& name = stored.get_ref<const std::string&>();
    std::shared_ptr<engine::Asset> found = _assets ? _assets->Find(name) : nullptr;
    if (!found) {
        engine::Log::Warning("Asset not found: " + name);
        return true;
    }
    if (expected && !engine::Type::FromObject(*found).IsA(expected)) {
        engine::Log::Warning("Asset " + name + " is not a " + expected.FullName());
        return true;
    }
    out = std::move(found);
    return true;
}

} // namespace engine::data
