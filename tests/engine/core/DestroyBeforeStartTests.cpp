#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

class SelfRemover : public Component {
public:
    void Awake() override { Destroy(GetGameObject()); }
    void Start() override { ++starts; }
    inline static int starts = 0;
};

// Creates a SelfRemover during its first Update, so it wakes, is destroyed and is freed in one tick.
class Spawner : public Component {
public:
    void Update() override {
        if (!spawned) {
            spawned = true;
            GameObject::Create("Gone")->AddComponent<SelfRemover>();
        }
    }
    bool spawned = false;
};

// Run under AddressSanitizer, this also catches the freed component being read by the next Start phase.
TEST(DestroyBeforeStartTest, AComponentFreedBeforeItsFirstStartIsNeverStarted) {
    testing_support::TestApp app;
    SelfRemover::starts = 0;
    GameObject::Create("Spawner")->AddComponent<Spawner>();
    app.Step(3);
    EXPECT_EQ(SelfRemover::starts, 0);
    EXPECT_EQ(FindObjectOfType<SelfRemover>(), nullptr);
}

} // namespace
