/*
 * Registers the manifest loaded from the client's data as a service, then asks a locally built
 * GameManager for pictures by string key, so a failed look-up names the key that has no usable
 * picture.
 */
#include <gtest/gtest.h>

#include "app/LoadingScene.h"
#include "engine/data/AssetDatabase.h"
#include "framework/core/BaseScriptableManifest.h"
#include "framework/core/ServiceLocator.h"
#include "game/shop/GameManager.h"

namespace {

using framework::core::ServiceLocator;

// The shipped manifest's item table holds the pet tag, pet tier, charm rarity and score-rank records, each
// with pictures that exist (no placeholder), found by the game data holder's look-ups.
TEST(ContentRecordsTests, TheShippedRecordsAreFoundWithTheirPictures) {
    // The locator is shared by the whole process, so entries left by an earlier test must go
    // before this manifest is registered.
    ServiceLocator::Clear();
    ASSERT_TRUE(app::LoadClientData());
    auto manifest =
        engine::data::AssetDatabase::Shared().Get<framework::core::BaseScriptableManifest>("GameManifest");
    ASSERT_NE(manifest, nullptr);
    ServiceLocator::Add<framework::core::IManifest>(
        std::static_pointer_cast<framework::core::IManifest>(manifest), true, "default");
    game::shop::GameManager game;
    // The null test comes first because the other two dereference the sprite.
    auto drawn = [](const std::shared_ptr<engine::world::Sprite>& sprite) {
        return sprite && !sprite->IsPlaceholder() && sprite->GetTexture();
    };
    for (const char* tag : {"RODENT", "HOUND", "FELINE", "BIRD", "BEAST"}) {
        std::optional<game::ui::PetTagImages> images = game.GetPetTagImages(tag);
        // Stops the test on an empty optional, since the lines below dereference it.
        ASSERT_TRUE(images) << tag;
        EXPECT_FALSE(images->description.empty()) << tag;
        for (const auto& sprite :
             {images->icon, images->OtherImage, images->opacityImage, images->representativeImages}) {
            EXPECT_TRUE(drawn(sprite)) << tag;
        }
    }
    // Tiers are looked up by their decimal text, "1" to "6".
    for (int tier = 1; tier <= 6; ++tier) {
        EXPECT_TRUE(drawn(game.GetTierSprite(std::to_string(tier)))) << tier;
        EXPECT_TRUE(drawn(game.GetTierLibrarySprite(std::to_string(tier)))) << tier;
    }
    for (const char* rarity : {"common", "uncommon", "rare", "epic", "legendary"}) {
        EXPECT_TRUE(drawn(game.GetTierCharmSprite(rarity, true))) << rarity;
        EXPECT_TRUE(drawn(game.GetTierCharmSprite(rarity, false))) << rarity;
        // Both variants could pass the checks above while sharing one sprite, so the flag must
        // also change the result.
        EXPECT_NE(game.GetTierCharmSprite(rarity, true), game.GetTierCharmSprite(rarity, false)) << rarity;
    }
    for (const char* rank : {"bronze", "silver", "gold", "platinum", "diamond"}) {
        EXPECT_TRUE(drawn(game.GetRankScoreSprite(rank))) << rank;
    }
    // Keeps the manifest from reaching tests that run later in this process.
    ServiceLocator::Clear();
}

} // namespace
