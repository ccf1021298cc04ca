#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/ui/Screen.h"
#include "engine/world/Camera.h"
#include "engine/world/Texture.h"
#include "game/battle/CharmBagView.h"
#include "game/ui/CharmItem.h"
#include "tests/game/battle/BattleFixture.h"

namespace battle_tests {
namespace {

class BoardScreenshotTest : public BattleFixture {
protected:
    void SetUp() override {
        engine::ui::Screen::SetSize(1920, 1080);
        BattleFixture::SetUp();
    }
};

// One pixel of a picture, origin top-left.
engine::Color PixelAt(const engine::world::Texture& image, const engine::Vector3& screen) {
    int x = static_cast<int>(screen.x);
    int y = image.Height() - 1 - static_cast<int>(screen.y);
    const uint8_t* p = &image.Pixels()[(static_cast<size_t>(y) * image.Width() + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

TEST_F(BoardScreenshotTest, TheBoardInTheMiddleOfAFightShowsBothLineUpsTheirNumbersAndTheCharmBags) {
    auto fight = FetchFight();
    ASSERT_NE(fight, nullptr);
    battle->SetAutoPlay(true);
    battle->InitBattleData(fight);
    // Past the charms, the buffs and the statuses, with every picture arrived.
    ASSERT_TRUE(Play([&] { return battle->TurnNumber() >= 10; }, 60));
    battle->SetAutoPlay(false);
    app.RunFor(2);
    for (const auto& bag : {battle->MyCharmBag(), battle->OpponentCharmBag()}) {
        for (const auto& item : bag->Items()) {
            EXPECT_NE(item->MainImage()->GetTexture(), nullptr);
        }
    }
    const std::string path = ::testing::TempDir() + "battle-board.png";
    std::string error;
    ASSERT_TRUE(engine::render::Renderer::CaptureScreen(path, &error)) << error;
    auto image = engine::world::Texture::LoadFile(path, &error);
    ASSERT_NE(image, nullptr) << error;
    EXPECT_EQ(image->Width(), 1920);

    // Every figure's picture is drawn where the figure stands: a round token, not the backdrop.
    engine::world::Camera* camera = board.camera;
    for (const char* id : {"own-0", "own-2", "own-4", "foe-2", "foe-3"}) {
        int team = id[0] == 'o' ? 0 : 1;
        game::battle::PetView* view = Figure(id, team);
        ASSERT_NE(view, nullptr);
        engine::Color c = PixelAt(*image, camera->WorldToScreenPoint(view->MainAvatarTrans()->Position()));
        engine::Color backdrop = PixelAt(*image, camera->WorldToScreenPoint({0, 4.5f, 0}));
        EXPECT_FALSE(std::abs(c.r - backdrop.r) < 0.02f && std::abs(c.g - backdrop.g) < 0.02f &&
                     std::abs(c.b - backdrop.b) < 0.02f)
            << id;
    }
    RecordProperty("screenshot", path);
    std::cout << "Board screenshot: " << path << "\n";
}

} // namespace
} // namespace battle_tests
