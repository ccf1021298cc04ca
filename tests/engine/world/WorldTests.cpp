/*
 * Exercises the camera, raycasts, animator, particle effects, sorting layers and sprite bounds on
 * live game objects. All tests share one fixture that fixes the screen at 1920 by 1080, so the
 * expected pixels can be worked out by hand. Conversions and raycasts are checked straight after
 * the setup calls, while animators and particles need the app to be stepped before time passes for
 * them. Screen and SortingLayers are static state: the fixture resets the first before each test,
 * and the one test that replaces the layer list resets it itself.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/world/Animator.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleEffect.h"
#include "engine/world/Physics.h"
#include "engine/world/Screen.h"
#include "engine/world/SortingLayers.h"
#include "engine/world/SpriteRenderer.h"
#include "support/TestApp.h"

using namespace engine;
using namespace engine::world;

namespace {

class WorldTest : public ::testing::Test {
protected:
    // The screen size is static, so a size set by one test, as the camera test does, would
    // otherwise leak into the next.
    void SetUp() override {
        Screen::ResetState();
        Screen::SetSize(1920, 1080);
    }
    Camera* MakeCamera(Vector3 at, float size) {
        auto* o = GameObject::Create("Camera");
        o->GetTransform()->SetPosition(at);
        auto* c = o->AddComponent<Camera>();
        c->SetOrthographicSize(size);
        return c;
    }
    // The collider keeps its default size, which the raycast test relies on being one unit along
    // each axis before scaling.
    BoxCollider* MakeBox(const std::string& name, Vector3 at, int layer = 0) {
        auto* o = GameObject::Create(name);
        o->GetTransform()->SetPosition(at);
        o->SetLayer(layer);
        return o->AddComponent<BoxCollider>();
    }
    // Built before SetUp runs and destroyed after the test body, so objects are always created
    // while an app exists.
    testing_support::TestApp app;
};

TEST_F(WorldTest, CameraConvertsBetweenWorldScreenAndViewport) {
    Camera* cam = MakeCamera({1, 2, -10}, 5);
    // 1080 px for 10 units: 108 px a unit; the camera's position is the screen's centre.
    struct Case {
        // The last case is the bottom left pixel: 960 / 108 = 8.8889 units left of x 1 is -7.8889,
        // and 540 / 108 = 5 units below y 2 is -3.
        Vector3 world;
        Vector2 screen;
    } cases[] = {{{1, 2, 0}, {960, 540}},
                 {{2, 2, 0}, {1068, 540}},
                 {{1, 7, 0}, {960, 1080}},
                 {{-7.8889f, -3, 0}, {0, 0}}};
    for (const Case& c : cases) {
        Vector3 s = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 0.01);
        EXPECT_NEAR(s.y, c.screen.y, 0.01);
        // Screen z is the distance in front of the camera: from z -10 to z 0 is 10. Passing the
        // same 10 back is what returns the point to the z 0 plane.
        EXPECT_NEAR(s.z, 10, 1e-4);
        Vector3 back = cam->ScreenToWorldPoint({c.screen.x, c.screen.y, 10});
        EXPECT_NEAR(back.x, c.world.x, 1e-3);
        EXPECT_NEAR(back.y, c.world.y, 1e-3);
        EXPECT_NEAR(back.z, 0, 1e-4);
    }
    Vector3 v = cam->WorldToViewportPoint({1, 7, 0});
    EXPECT_NEAR(v.x, 0.5, 1e-5);
    EXPECT_NEAR(v.y, 1, 1e-5);
    Vector3 w = cam->ViewportToWorldPoint({0, 0.5f, 0});
    // Viewport x 0 is the left edge. Half the height is 5 units, so half the width is 5 * 16 / 9 =
    // 8.8889, taken from the camera's x of 1.
    EXPECT_NEAR(w.x, 1 - 5 * 16.0 / 9, 1e-4);
    Ray ray = cam->ScreenPointToRay({1068, 540});
    // Pixel 1068 is 108 px right of the centre, one unit, so the ray starts at x 2. It runs
    // straight ahead because an orthographic view has parallel rays.
    EXPECT_NEAR(ray.origin.x, 2, 1e-4);
    EXPECT_EQ(ray.direction, Vector3(0, 0, 1));
    // A taller screen shows the same height, less width.
    Screen::SetSize(1080, 1080);
    EXPECT_NEAR(cam->WorldToScreenPoint({2, 2, 0}).x, 540 + 108, 0.01);
    // The main camera: tagged first, else the first enabled one.
    Camera* other = MakeCamera({0, 0, -10}, 3);
    EXPECT_EQ(Camera::Main(), cam);
    other->GetGameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), other);
    other->SetEnabled(false);
    // A disabled camera is passed over even though it carries the tag.
    EXPECT_EQ(Camera::Main(), cam);
}

TEST_F(WorldTest, RaycastFindsTheNearestEnabledColliderOnTheMaskedLayers) {
    Camera* cam = MakeCamera({0, 0, -10}, 5);
    // Seen from z -10, the pet's front face is at -0.5 and the slot's at 0.5, so the pet is hit
    // first. The third box is nearer still, but four units to the side of the ray.
    BoxCollider* slot = MakeBox("Slot", {0, 0, 1}, 6);
    BoxCollider* pet = MakeBox("Pet", {0, 0, 0}, 3);
    MakeBox("Elsewhere", {4, 0, -1}, 3);
    Ray ray = cam->ScreenPointToRay({960, 540});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, pet);
    // From z -10 to the front face at -0.5 is 9.5, which is also why the limit of 9 further down
    // finds nothing.
    EXPECT_NEAR(hit.distance, 9.5, 1e-4);
    EXPECT_NEAR(hit.point.z, -0.5, 1e-4);
    // Only the slot layer.
    ASSERT_TRUE(Physics::Raycast(ray, hit, Physics::kInfinity, 1 << 6));
    // Bit n of the mask admits layer n, so 1 << 6 skips the nearer pet on layer 3.
    EXPECT_EQ(hit.collider, slot);
    EXPECT_FALSE(Physics::Raycast(ray, hit, Physics::kInfinity, 1 << 7));
    // Too short, a disabled collider, an inactive object.
    EXPECT_FALSE(Physics::Raycast(ray, 9.0f, 1 << 3));
    pet->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, slot);
    slot->GetGameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ray, hit));
    // The box scales with its object.
    pet->SetEnabled(true);
    // A tenth of a unit wide is 0.05 to each side, or 5.4 px at 108 px a unit: 5 px off the centre
    // still hits and 10 px misses. The slot behind stays inactive, so it cannot be hit instead.
    pet->GetTransform()->SetLocalScale({0.1f, 0.1f, 1});
    EXPECT_FALSE(Physics::Raycast(cam->ScreenPointToRay({960 + 10, 540}), hit));
    EXPECT_TRUE(Physics::Raycast(cam->ScreenPointToRay({960 + 5, 540}), hit));
}

TEST_F(WorldTest, AnimatorMovesOnTriggersAndReportsClipEnds) {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorState idle, fadeIn, shown;
    idle.name = "Idle";
    idle.loop = true;
    idle.length = 0.5f;
    fadeIn.name = "FadeIn";
    fadeIn.length = 0.25f;
    // No trigger is needed for this step: when the 0.25 s clip ends, the animator goes on to this
    // state by itself.
    fadeIn.next = "Shown";
    shown.name = "Shown";
    controller->states = {idle, fadeIn, shown};
    AnimatorTransition t;
    t.trigger = "FadeIn";
    t.to = "FadeIn";
    controller->transitions = {t};

    auto* animator = GameObject::Create("Dialog")->AddComponent<Animator>();
    animator->SetController(controller);
    std::vector<std::string> ended;
    animator->ClipEnded().Subscribe([&](const std::string& s) { ended.push_back(s); });
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    // With a length of 0.5 s, 1.1 s passes the loop's end at 0.5 and 1.0, hence two entries.
    app.RunFor(1.1);
    EXPECT_EQ(ended, (std::vector<std::string>{"Idle", "Idle"})); // a looping clip ends every loop
    ended.clear();
    animator->SetTrigger("FadeIn");
    app.Step(1); // taken after Update, so the state and its length are there by the frame's end
    EXPECT_EQ(animator->CurrentStateName(), "FadeIn");
    EXPECT_FLOAT_EQ(animator->CurrentStateLength(), 0.25f);
    // Taking the transition uses the trigger up, so it cannot fire a second time.
    EXPECT_FALSE(animator->IsTriggerSet("FadeIn"));
    app.RunFor(0.3);
    EXPECT_EQ(ended, (std::vector<std::string>{"FadeIn"}));
    EXPECT_EQ(animator->CurrentStateName(), "Shown");
    // A trigger no transition takes from here stays set; Play jumps directly.
    animator->SetTrigger("Nothing");
    app.Step(1);
    EXPECT_TRUE(animator->IsTriggerSet("Nothing"));
    // Play reports an unknown state by returning false.
    EXPECT_FALSE(animator->Play("Missing"));
    EXPECT_TRUE(animator->Play("Idle"));
}

TEST_F(WorldTest, ParticleEffectsPlayWithChildrenAndStopAfterTheirDuration) {
    auto* root = GameObject::Create("Hit");
    auto* effect = root->AddComponent<ParticleEffect>();
    effect->SetPlayOnEnable(false);
    effect->SetDuration(0.5f);
    auto* child = GameObject::Create("Sparks", root->GetTransform())->AddComponent<ParticleEffect>();
    child->SetDuration(1.0f);
    // Turning play on enable off above came too late for the start that happened on adding. Stop
    // reaches the child as well, since the check below also counts children.
    effect->Stop(); // both started when they were added to active objects
    EXPECT_FALSE(effect->IsPlaying());
    effect->Play();
    // With false only this effect is asked; without an argument a playing child counts too.
    EXPECT_TRUE(effect->IsPlaying(false));
    EXPECT_TRUE(child->IsPlaying(false));
    // 0.6 s is past the root's 0.5 but short of the child's 1.0; the next 0.5 s brings the total
    // to 1.1 and ends the child too.
    app.RunFor(0.6);
    EXPECT_FALSE(effect->IsPlaying(false));
    EXPECT_TRUE(effect->IsPlaying()); // a child still plays
    app.RunFor(0.5);
    EXPECT_FALSE(effect->IsPlaying());
    effect->Play();
    effect->Stop();
    EXPECT_FALSE(effect->IsPlaying());
    // An effect switched on plays by itself.
    child->GetGameObject()->SetActive(false);
    // Only the root had play on enable switched off, so the child starts again here.
    child->GetGameObject()->SetActive(true);
    EXPECT_TRUE(child->IsPlaying(false));
}

TEST_F(WorldTest, SortingLayersOrderByTheirListAndUnknownNamesCountAsDefault) {
    SortingLayers::Set({"Background", "Default", "Pet", "Popup"});
    EXPECT_LT(SortingLayers::ValueOf("Pet"), SortingLayers::ValueOf("Popup"));
    EXPECT_EQ(SortingLayers::ValueOf("Nope"), SortingLayers::ValueOf("Default"));
    SortingLayers::ResetState();
    auto* r = GameObject::Create("Figure")->AddComponent<SpriteRenderer>();
    r->GetTransform()->SetPosition({2, 1, 0});
    Rect b = r->Bounds(); // no sprite: one unit square around the pivot
    // The pivot is at (2, 1) and the square reaches half a unit each way, so its corner is (1.5,
    // 0.5).
    EXPECT_EQ(b, Rect(1.5f, 0.5f, 1, 1));
}

} // namespace
