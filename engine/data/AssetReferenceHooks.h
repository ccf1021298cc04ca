#pragma once

#include "engine/core/JsonVisitor.h"

namespace engine::data {

class AssetDatabase;

// Writes a reference to a shared asset as the asset's name and reads a name back through the
// database. Only assets that the database holds under their name are written by name; any other
// asset (one made in code, a clone) is stored inline with its type and fields, so it reads back
// as a copy instead of as a name that would not resolve. Without a database every asset is inline.
class AssetReferenceHooks : public engine::JsonReferenceHooks {
public:
    explicit AssetReferenceHooks(const AssetDatabase* assets) : _assets(assets) {}

    bool WriteAsset(const std::shared_ptr<engine::Asset>& asset, nlohmann::json& out) override;
    // A name resolves to the shared asset; an unknown name, or one of another type than expected,
    // reads as none and is logged as a warning. null reads as none; an object is read inline.
    bool ReadAsset(const nlohmann::json& stored, engine::Type expected,
                   std::shared_ptr<engine::Asset>& out) override;

private:
    const AssetDatabase* _assets;
};

} // namespace engine::data
