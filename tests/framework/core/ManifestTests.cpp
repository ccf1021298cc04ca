/*
 * Loads a small manifest from JSON and checks how it finds, adds and removes tables and
 * configurations, and how a table finds its records. Look-ups go by class or interface and follow
 * list order, so the order in the JSON text and of later additions decides the answers. The sample
 * types declared first are registered under names that the JSON refers to. The fixture loads
 * everything anew for each test, which lets tests change the manifest freely. The last test checks
 * that clones keep their type and fields.
 */
#include <gtest/gtest.h>

#include "engine/data/AssetDatabase.h"
#include "framework/core/BaseScriptableManifest.h"
#include "framework/core/CurrencyItem.h"
#include "framework/core/VirtualItemDatabase.h"

using namespace framework::core;

namespace manifest_tests {

class PetTier : public VirtualItem {};
MENAGERIE_TYPE(PetTier, "manifest_tests::PetTier", VirtualItem)

class IEffectTable {
public:
    virtual ~IEffectTable() = default;
};
MENAGERIE_TYPE(IEffectTable, "manifest_tests::IEffectTable")
class INeverImplemented {
public:
    virtual ~INeverImplemented() = default;
};

class EffectTable : public ScriptableDataTable<VirtualItem>, public IEffectTable {};
// The registered bases are what type look-ups can go by: the general table type and the effect
// interface. The template in between is not listed.
MENAGERIE_TYPE(EffectTable, "manifest_tests::EffectTable", BaseScriptableDataTable, IEffectTable)

class AudioConfig : public BaseScriptableConfiguration {
public:
    int32_t volume = 0;
    // Visits the inherited fields first, then its own. This is how "volume" is read from JSON, and
    // a field left out here would stay at its default.
    void Reflect(engine::Visitor& visitor) override {
        BaseScriptableConfiguration::Reflect(visitor);
        visitor.Field("volume", volume);
    }
};
MENAGERIE_TYPE(AudioConfig, "manifest_tests::AudioConfig", BaseScriptableConfiguration)
class LoudAudioConfig : public AudioConfig {};
MENAGERIE_TYPE(LoudAudioConfig, "manifest_tests::LoudAudioConfig", AudioConfig)

// A configuration that is not a configuration asset.
class LooseConfig : public IConfiguration {
public:
    std::shared_ptr<engine::Reflectable> Clone() override { return nullptr; }
    void DeepCopy(engine::Reflectable*, const std::vector<std::any>&) override {}
};

} // namespace manifest_tests

namespace {

using namespace manifest_tests;

// Records appear in two forms: written in place, or as the name of another asset. The key "tier_1"
// refers to the asset named TierOneAsset, whose own id is tier_1, so name and id differ on
// purpose. Both effect tables have the same type and can be told apart by their position.
constexpr const char* ManifestJson = R"([
  {"$type": "framework::core::Tag", "name": "fire"},
  {"$type": "manifest_tests::PetTier", "name": "TierOneAsset", "id": "tier_1", "assetName": "Tier 1",
   "tags": ["fire"], "limited": true, "limitedQuantity": 5},
  {"$type": "framework::core::VirtualItemDatabase", "name": "Items", "_id": "items", "_records": [
    {"key": "gold", "value": {"$type": "framework::core::CurrencyItem", "id": "gold", "itemName": "Gold"}},
    {"key": "tier_1", "value": "TierOneAsset"},
    {"key": "tier_2", "value": {"$type": "manifest_tests::PetTier", "id": "tier_2"}}
  ]},
  {"$type": "manifest_tests::EffectTable", "name": "EffectsA", "_id": "a"},
  {"$type": "manifest_tests::EffectTable", "name": "EffectsB", "_id": "b"},
  {"$type": "manifest_tests::AudioConfig", "name": "Audio", "volume": 3},
  {"$type": "framework::core::BaseScriptableManifest", "name": "Manifest",
   "_configs": ["Audio"], "_tables": ["Items", "EffectsA", "EffectsB"]}
])";

class ManifestTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto report = assets.LoadText(ManifestJson, "manifest.json");
        // A fatal failure here keeps the test body from running with a null manifest.
        ASSERT_TRUE(report.Ok());
        manifest = assets.Get<BaseScriptableManifest>("Manifest");
        ASSERT_NE(manifest, nullptr);
    }
    engine::data::AssetDatabase assets;
    std::shared_ptr<BaseScriptableManifest> manifest;
};

TEST_F(ManifestTest, LooksUpTablesAndConfigurationsByClassOrInterfaceInListOrder) {
    IManifest& lookup = *manifest;
    EXPECT_EQ(lookup.GetTable<IVirtualItemDatabase>(), assets.Get<VirtualItemDatabase>("Items"));
    EXPECT_EQ(lookup.GetTable<VirtualItemDatabase>()->Id(), "items");
    // EffectsA and EffectsB both fit, and the earlier one is returned.
    EXPECT_EQ(lookup.GetTable<IEffectTable>(), assets.Get<EffectTable>("EffectsA"));
    // No table implements this interface, and it was never registered as a type; the answer is
    // null, not an error.
    EXPECT_EQ(lookup.GetTable<INeverImplemented>(), nullptr);
    EXPECT_EQ(lookup.GetConfig<AudioConfig>()->volume, 3);
    // Asking for a derived class does not accept its base: Audio is a plain AudioConfig.
    EXPECT_EQ(lookup.GetConfig<LoudAudioConfig>(), nullptr);

    lookup.DeleteTable<IEffectTable>();
    // Deleting by interface removes both matching tables, not just the first: 3 - 2 = 1.
    EXPECT_EQ(manifest->Tables().size(), 1u);
    lookup.DeleteConfig<AudioConfig>();
    EXPECT_EQ(lookup.GetConfig<AudioConfig>(), nullptr);
}

TEST_F(ManifestTest, AddsOnlyTableAndConfigurationAssets) {
    manifest->AddConfig(std::make_shared<LooseConfig>());
    manifest->AddConfig(nullptr);
    manifest->AddTable(nullptr);
    // All three calls were ignored without an error, so the loaded counts of 1 and 3 still stand.
    EXPECT_EQ(manifest->Configs().size(), 1u);
    EXPECT_EQ(manifest->Tables().size(), 3u);

    auto loud = std::make_shared<LoudAudioConfig>();
    manifest->AddConfig(loud);
    manifest->AddTable(assets.Get<EffectTable>("EffectsB")); // duplicates are not checked
    EXPECT_EQ(manifest->GetConfig<LoudAudioConfig>(), loud);
    // The new entry is an AudioConfig too, but it sits behind the loaded one with volume 3.
    EXPECT_EQ(manifest->GetConfig<AudioConfig>()->volume, 3); // the earlier entry still wins
    EXPECT_EQ(manifest->Tables().size(), 4u);
}

TEST_F(ManifestTest, TableAnswersRecordLookUpsInStoredOrder) {
    auto items = manifest->GetTable<IVirtualItemDatabase>();
    EXPECT_EQ(items->RecordType(), engine::Type::Of<VirtualItem>());
    EXPECT_EQ(items->GetRecord("gold")->itemName, "Gold");
    // The table deals in VirtualItem, yet the record keeps the class named in its own "$type".
    EXPECT_NE(std::dynamic_pointer_cast<CurrencyItem>(items->GetRecord("gold")), nullptr);
    EXPECT_EQ(items->GetRecord("tier_1"), assets.Get<PetTier>("TierOneAsset")); // shared by name
    EXPECT_EQ(items->GetAbstractRecord("tier_2")->Id(), "tier_2");
    EXPECT_EQ(items->GetRecord("missing"), nullptr);

    std::vector<std::string> ids;
    for (const auto& record : items->GetAllRecords()) {
        ids.push_back(record->Id());
    }
    // Written-in and referenced records share one order, that of the JSON list.
    EXPECT_EQ(ids, (std::vector<std::string>{"gold", "tier_1", "tier_2"}));

    auto tiers = items->GetRecordsWithType<PetTier>();
    ASSERT_EQ(tiers.size(), 2u);
    EXPECT_EQ(tiers[0]->id, "tier_1");
    EXPECT_EQ(tiers[1]->id, "tier_2");
    // A type unrelated to items gives an empty list.
    EXPECT_TRUE(items->GetRecordsWithType<LoudAudioConfig>().empty());

    auto duplicate = std::make_shared<VirtualItem>();
    duplicate->id = "gold";
    items->AddRecord(duplicate);
    // A later record with the same id does not replace the stored one: the duplicate has no
    // itemName, so "Gold" proves which was returned.
    EXPECT_EQ(items->GetRecord("gold")->itemName, "Gold");
    items->AddAbstractRecord(duplicate);
    items->RemoveAbstractRecord(items->GetRecord("gold"));
    EXPECT_EQ(items->Records().size(), 3u);
}

TEST_F(ManifestTest, CloneCopiesAuthoredFields) {
    auto tier = assets.Get<PetTier>("TierOneAsset");
    // The cast succeeds because cloning through the pointer keeps the real class and does not cut
    // it down to VirtualItem.
    auto copy = std::dynamic_pointer_cast<PetTier>(tier->Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, tier);
    EXPECT_EQ(copy->id, "tier_1");
    EXPECT_EQ(copy->assetName, "Tier 1");
    EXPECT_EQ(copy->tags.size(), 1u);
    auto config = std::dynamic_pointer_cast<AudioConfig>(manifest->GetConfig<AudioConfig>()->Clone());
    EXPECT_EQ(config->volume, 3);
}

} // namespace
