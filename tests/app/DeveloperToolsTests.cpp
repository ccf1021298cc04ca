#include "RoadFixture.h"

#include "engine/core/Runtime.h"
#ifdef MENAGERIE_DEV_TOOLS
#include "framework/devtools/CameraScreenCapture.h"
#endif

namespace road_tests {
namespace {

class DeveloperToolsTest : public RoadFixture {};

#ifdef MENAGERIE_DEV_TOOLS
// A developer build carries one screen capture through the scene loads, also after a logout rebuilds the
// loading scene.
TEST_F(DeveloperToolsTest, TheClientCarriesOneScreenCaptureThroughItsScenes) {
    StartClient();
    auto captures = engine::FindObjectsOfType<framework::devtools::CameraScreenCapture>(true);
    ASSERT_EQ(captures.size(), 1u);
    EXPECT_EQ(captures[0]->imageWidth, 1920);
    EXPECT_EQ(captures[0]->imageHeight, 1080);
    app.LoadScene("Loading");
    EXPECT_EQ(engine::FindObjectsOfType<framework::devtools::CameraScreenCapture>(true).size(), 1u);
}
#endif

} // namespace
} // namespace road_tests
