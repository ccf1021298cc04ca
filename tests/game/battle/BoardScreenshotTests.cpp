#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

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

// The stand-in server's own scenario, as `./run.sh` plays it: its pictures come at the size of real art, so a
// figure's picture spans the width its figure was laid out for (at least its level bar's), not a square a
// third of a unit wide.
TEST_F(BoardScreenshotTest, TheDefaultScenarioFiguresAreDrawnAtTheirLaidOutSize) {
    std::string error;
    ASSERT_TRUE(server.LoadScenarioFile(localserver::LocalServer::ScenarioPath("default.json"), &error))
        << error;
    server.SetState("/auth/game_id", kGameId);
    auto fight = FetchFight();
    ASSERT_NE(fight, nullptr);
    battle->InitBattleData(fight);
    ASSERT_TRUE(Play([&] { return battle->IsReadyStart(); }, 20));
    app.RunFor(1);
    const char* keep = std::getenv("MENAGERIE_SCREENSHOTS");
    const std::string path =
        (keep && *keep ? std::string(keep) + "/" : ::testing::TempDir()) + "default-scenario-board.png";
    ASSERT_TRUE(engine::render::Renderer::CaptureScreen(path, &error)) << error;
    auto image = engine::world::Texture::LoadFile(path, &error);
    ASSERT_NE(image, nullptr) << error;
    engine::world::Camera* camera = board.camera;
    int figures = 0;
    for (int team : {0, 1}) {
        for (const auto& pet : team == 0 ? *fight->Player->Formations : *fight->Opponent->Formations) {
            game::battle::PetView* view = pet && pet->Id ? Figure(*pet->Id, team) : nullptr;
            ASSERT_NE(view, nullptr);
            ++figures;
            // The picture's drawn width: the run of the picture's colour through the figure's centre.
            engine::Vector3 centre = camera->WorldToScreenPoint(view->MainAvatarTrans()->Position());
            engine::Color c = PixelAt(*image, centre);
            auto same = [&](float x) {
                engine::Color p = PixelAt(*image, {x, centre.y, 0});
                return std::abs(p.r - c.r) < 0.02f && std::abs(p.g - c.g) < 0.02f &&
                       std::abs(p.b - c.b) < 0.02f;
            };
            float left = centre.x, right = centre.x;
            while (left > 0 && same(left - 1)) {
                --left;
            }
            while (right < image->Width() - 1 && same(right + 1)) {
                ++right;
            }
            engine::Vector3 unitA = camera->WorldToScreenPoint({0, 0, 0});
            engine::Vector3 unitB = camera->WorldToScreenPoint({1, 0, 0});
            float pixelsPerUnit = unitB.x - unitA.x;
            std::cout << *pet->Id << ": " << (right - left + 1) / pixelsPerUnit << " units\n";
            EXPECT_GE((right - left + 1) / pixelsPerUnit, 1.0f) << *pet->Id;
        }
    }
    EXPECT_GT(figures, 0);
    std::cout << "Default scenario board: " << path << "\n";
}

} // namespace
} // namespace battle_tests
