/*
 * Checks the devtools helpers against small, known inputs: type queries over a family of
 * registered classes, an alpha change on an image, and screenshots taken from a simple scene. The
 * reflection tests need only the registrations below, while the capture tests share a fixture that
 * pins the clock, data folder and picture size so that the file path can be predicted. A capture
 * is asked for by key or by call, but happens only when a frame is stepped. Its outcome is then
 * read from the log, the file on disk and the callback count.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/os/Clock.h"
#include "engine/os/File.h"
#include "engine/os/Paths.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyCode.h"
#include "engine/world/Camera.h"
#include "engine/world/Screen.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/Texture.h"
#include "framework/devtools/CameraScreenCapture.h"
#include "framework/devtools/ReflectionHelper.h"
#include "framework/devtools/UIExtension.h"
#include "support/InputDriver.h"
#include "support/TempFolder.h"
#include "support/TestApp.h"

namespace devtools_tests {

using engine::Type;
using framework::devtools::ReflectionHelper;

// A small family: a concrete base, its child and grandchild, an abstract child, an interface and its
// implementer, and a stranger.
class Thing : public engine::Reflectable {
public:
    int weight = 3;
    void Reflect(engine::Visitor& v) override { v.Field("weight", weight); }
};
// The registered name carries the namespace, while the lists compared below hold short names such
// as "Thing".
MENAGERIE_TYPE(Thing, "devtools_tests::Thing")
class Child : public Thing {};
MENAGERIE_TYPE(Child, "devtools_tests::Child", Thing)
class GrandChild : public Child {};
MENAGERIE_TYPE(GrandChild, "devtools_tests::GrandChild", Child)
class AbstractChild : public Thing {
public:
    virtual void Act() = 0;
};
MENAGERIE_TYPE(AbstractChild, "devtools_tests::AbstractChild", Thing)
class IShiny {
public:
    virtual ~IShiny() = default;
};
MENAGERIE_INTERFACE(IShiny, "devtools_tests::IShiny")
class Gem : public engine::Reflectable, public IShiny {};
// Both bases are named so that the interface query can find this class through IShiny.
MENAGERIE_TYPE(Gem, "devtools_tests::Gem", engine::Reflectable, IShiny)
class Stranger : public engine::Reflectable {};
MENAGERIE_TYPE(Stranger, "devtools_tests::Stranger")

class Tool : public engine::Reflectable {
public:
    // The priorities are registered out of order, so a list in registration order would fail.
    // Resize and Everywhere have priority 0 and would come first if the parameter and static
    // filters let them through. Plain has no attribute at all.
    static void RegisterMethods(engine::MethodTable<Tool>& methods) {
        methods.Add("Polish", &Tool::Polish).Attribute("ContextMenu", "Polish", 30);
        methods.Add("Sharpen", &Tool::Sharpen).Attribute("ContextMenu", "Sharpen", 2);
        methods.Add("Resize", &Tool::Resize).Attribute("ContextMenu", "Resize", 0);
        methods.Add("Everywhere", &Tool::Everywhere).Attribute("ContextMenu", "Everywhere", 0);
        methods.Add("Plain", &Tool::Plain);
    }
    void Polish() {}
    void Sharpen() {}
    void Resize(int) {}
    static void Everywhere() {}
    void Plain() {}
};
MENAGERIE_TYPE(Tool, "devtools_tests::Tool")

std::vector<std::string> Names(const std::vector<Type>& types) {
    // Order and repeats are kept, so comparing the names also checks the order in which the helper
    // returned the types.
    std::vector<std::string> names;
    for (Type t : types) {
        names.push_back(t.ShortName());
    }
    return names;
}

// Tests membership only, for queries on engine types where the full list depends on what else is
// registered.
bool Contains(const std::vector<Type>& types, Type type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

TEST(ReflectionHelperTest, SubclassesAreDirectChildrenAndDerivedTypesTheWholeConcreteLine) {
    // GrandChild is missing because it derives through Child, and AbstractChild because it is
    // abstract, although it is a direct child.
    EXPECT_EQ(Names(ReflectionHelper::GetSubClassOf(Type::Of<Thing>(), false)),
              (std::vector<std::string>{"Child"}));
    // Unlike the subclass query, this one includes the base itself when it is concrete, and
    // reaches down to GrandChild.
    EXPECT_EQ(Names(ReflectionHelper::GetDerivedTypes(Type::Of<Thing>(), false)),
              (std::vector<std::string>{"Thing", "Child", "GrandChild"}));
    // An interface: its implementers, never itself.
    EXPECT_EQ(Names(ReflectionHelper::GetDerivedTypes(Type::Of<IShiny>(), true)),
              (std::vector<std::string>{"Gem"}));
    // An empty Type has no subclasses and gives an empty list, even with every module searched.
    EXPECT_TRUE(ReflectionHelper::GetSubClassOf(Type(), true).empty());

    // Searched in the base type's module only, unless every module is asked for.
    const Type component = Type::Of<engine::Component>();
    const Type capture = Type::Of<framework::devtools::CameraScreenCapture>();
    EXPECT_FALSE(Contains(ReflectionHelper::GetSubClassOf(component, false), capture));
    EXPECT_TRUE(Contains(ReflectionHelper::GetSubClassOf(component, true), capture));
    EXPECT_TRUE(Contains(ReflectionHelper::GetDerivedTypes(component, true), capture));
}

TEST(ReflectionHelperTest, RemoveParentTypeKeepsTheMostDerivedAndTheUnrelated) {
    struct Case {
        std::vector<Type> list;
        std::vector<std::string> kept;
    };
    // Ancestors go wherever they stand in the list: GrandChild removes both Thing and Child after
    // it. An interface counts as a parent of its implementer. Equal types are not parents of each
    // other, so both Strangers stay.
    const Case cases[] = {
        {{Type::Of<Thing>(), Type::Of<Child>(), Type::Of<Stranger>()}, {"Child", "Stranger"}},
        {{Type::Of<GrandChild>(), Type::Of<Thing>(), Type::Of<Child>()}, {"GrandChild"}},
        {{Type::Of<IShiny>(), Type::Of<Gem>()}, {"Gem"}},
        {{Type::Of<Stranger>(), Type::Of<Stranger>()}, {"Stranger", "Stranger"}},
    };
    for (const Case& c : cases) {
        // The cases are const and the helper edits its argument, so each run works on a copy.
        std::vector<Type> list = c.list;
        std::vector<Type>& result = ReflectionHelper::RemoveParentType(list);
        EXPECT_EQ(&result, &list); // the list itself is changed
        EXPECT_EQ(Names(list), c.kept);
    }
}

TEST(ReflectionHelperTest, ObjectsAreMadeReadAndMatchedByTheirExactClass) {
    std::unique_ptr<engine::Reflectable> made =
        ReflectionHelper::CreateObjectFromType(Type::Of<GrandChild>());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Type::FromObject(*made), Type::Of<GrandChild>());
    // A type that cannot be instantiated gives null, and so does an empty Type.
    EXPECT_EQ(ReflectionHelper::CreateObjectFromType(Type::Of<AbstractChild>()), nullptr);
    EXPECT_EQ(ReflectionHelper::CreateObjectFromType(Type()), nullptr);

    // The field is declared in Thing and read through a GrandChild, so inherited fields are
    // reachable by name.
    EXPECT_EQ(ReflectionHelper::GetValueObjectFromFieldName(*made, "weight"), nlohmann::json(3));
    // An unknown name gives an empty optional, which stays distinct from a field holding a JSON
    // null.
    EXPECT_FALSE(ReflectionHelper::GetValueObjectFromFieldName(*made, "height").has_value());

    std::vector<std::unique_ptr<Thing>> things;
    things.push_back(std::make_unique<Child>());
    // A null entry has no class to compare and must be passed over.
    things.push_back(nullptr);
    EXPECT_TRUE(ReflectionHelper::HasType(things, Type::Of<Child>()));
    // The Child in the list does not count as a Thing, because only the exact class matches.
    EXPECT_FALSE(ReflectionHelper::HasType(things, Type::Of<Thing>()));
    EXPECT_FALSE(ReflectionHelper::HasType(things, Type::Of<GrandChild>()));
}

TEST(ReflectionHelperTest, ContextMenuMethodsAreTheMemberOnesWithoutParametersByPriority) {
    Tool tool;
    std::vector<std::string> listed;
    for (const engine::AttributedMethod& m : ReflectionHelper::GetContextMenuMethods(tool)) {
        listed.push_back(m.method->name + ":" + std::to_string(m.attribute->priority));
    }
    // Lower priority numbers come first, so 2 precedes 30.
    EXPECT_EQ(listed, (std::vector<std::string>{"Sharpen:2", "Polish:30"}));
}

TEST(UIExtensionTest, SetAlphaKeepsTheColour) {
    testing_support::TestApp app;
    auto* image = engine::GameObject::Create("Image")->AddComponent<engine::ui::Image>();
    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    framework::devtools::UIExtension::SetAlpha(image, 0.25f);
    EXPECT_EQ(image->GetColor(), (engine::Color{0.2f, 0.4f, 0.6f, 0.25f}));
    framework::devtools::UIExtension::SetAlpha(nullptr, 0.5f); // nothing to change
}

// Gives each capture test a black scene with a blue square in front of the camera, and a capture
// component set to a small picture.
class CameraScreenCaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderrEnabled(false); // the log is captured
        engine::os::Paths::SetDataDir(folder.Path());
        // With the time held still, each capture in a test gets the same timestamp and so the same
        // file name.
        engine::os::Clock::SetManual(
            engine::os::DateTime(2026, 5, 4, 10, 20, 30, 0, engine::os::DateTimeKind::Local));
        engine::world::Screen::SetSize(1920, 1080);
        auto* camObject = engine::GameObject::Create("Main Camera");
        camObject->SetTag("MainCamera");
        camObject->GetTransform()->SetPosition({0, 0, -10});
        camera = camObject->AddComponent<engine::world::Camera>();
        camera->SetOrthographicSize(5);
        camera->SetBackgroundColor({0, 0, 0, 1});
        auto* square = engine::GameObject::Create("Square");
        square->GetTransform()->SetLocalScale({4, 4, 1});
        square->AddComponent<engine::world::SpriteRenderer>()->SetColor({0, 0, 1, 1});
        capture =
            engine::GameObject::Create("Capture")->AddComponent<framework::devtools::CameraScreenCapture>();
        // The size differs from the 1920x1080 screen, so a picture of 64x32 shows that these
        // fields decide it.
        capture->imageWidth = 64;
        capture->imageHeight = 32;
        app.Step();
    }
    // These settings are static and would leak into later tests. The platform is reset too, since
    // the key test leaves it on MacOS.
    void TearDown() override {
        engine::Log::SetStderrEnabled(true);
        engine::os::Clock::UseSystem();
        engine::os::Paths::SetDataDir("");
        engine::Application::SetPlatform(engine::RuntimePlatform::Linux);
    }
    std::string Expected() const {
        // The name is built from the picture size and the pinned time, with month and day padded
        // to two digits.
        return folder.Path() + "/Screenshots/screen_64x32_2026-05-04_10-20-30.png";
    }
    // Counts since the log was last cleared.
    int Shots() { return app.Logs().CountContaining("Took screenshot to: "); }

    // Members are destroyed in reverse order, so the folder outlives the app that writes into it.
    // The input driver is built from the app and must be declared after it.
    TempFolder folder;
    testing_support::TestApp app;
    testing_support::InputDriver input{app};
    engine::world::Camera* camera = nullptr;
    framework::devtools::CameraScreenCapture* capture = nullptr;
};

TEST_F(CameraScreenCaptureTest, TheKeysCaptureOncePerFrameWhileHeldIntoOneFilePerSecond) {
    struct Case {
        engine::RuntimePlatform platform;
        engine::ui::KeyCode modifier;
        engine::ui::KeyCode other;
    };
    const Case cases[] = {
        {engine::RuntimePlatform::Linux, engine::ui::KeyCode::LeftControl, engine::ui::KeyCode::LeftCommand},
        {engine::RuntimePlatform::MacOS, engine::ui::KeyCode::LeftCommand, engine::ui::KeyCode::LeftControl},
    };
    for (const Case& c : cases) {
        engine::Application::SetPlatform(c.platform);
        // Each platform's count must start from zero.
        app.Logs().Clear();
        // K alone, or with the other platform's key, takes nothing.
        input.KeyDown(engine::ui::KeyCode::K);
        input.KeyDown(c.other);
        app.Step(2);
        EXPECT_EQ(Shots(), 0);
        // K stays down, so pressing the right modifier next completes the combination.
        input.KeyUp(c.other);

        input.KeyDown(c.modifier); // steps the frame that captures
        EXPECT_TRUE(app.Logs().ContainsExact("Took screenshot to: " + Expected()));
        EXPECT_FALSE(capture->IsCapture()); // done within its frame
        app.Step(2);
        // One capture came from the frame stepped by the key press and two from the steps after
        // it.
        EXPECT_EQ(Shots(), 3);
        // The modifier is still held here, so an unchanged count shows that it captures nothing
        // alone.
        input.KeyUp(engine::ui::KeyCode::K);
        app.Step(2);
        EXPECT_EQ(Shots(), 3);
        input.KeyUp(c.modifier);
    }
    // Captures within one second share their file, each replacing the one before.
    EXPECT_EQ(engine::os::File::ListFiles(folder.Path() + "/Screenshots").size(), 1u);
    std::string error;
    auto picture = engine::world::Texture::LoadFile(Expected(), &error);
    ASSERT_NE(picture, nullptr) << error;
    EXPECT_EQ(picture->Width(), 64);
    EXPECT_EQ(picture->Height(), 32);
    // Row 16, column 32 is the middle of the 64x32 picture: (16 * 64 + 32) * 4 = 4224, at four
    // bytes a pixel. The blue square covers it, whereas the background would give 0, 0, 0.
    const uint8_t* centre = &picture->Pixels()[(16 * 64 + 32) * 4];
    EXPECT_EQ((std::vector<int>{centre[0], centre[1], centre[2]}), (std::vector<int>{0, 0, 255}));
}

TEST_F(CameraScreenCaptureTest, ACaptureCallsItsCallbackAndAFailedOneIsLogged) {
    int called = 0;
    capture->Capture([&] { ++called; });
    EXPECT_EQ(called, 0); // after the frame is drawn
    app.Step();
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(std::filesystem::exists(Expected()));

    // Without a camera there is nothing to capture: told, no file, no callback, and the keys work again.
    std::filesystem::remove_all(folder.Path() + "/Screenshots");
    // The pinned clock gives later captures the same path, so the old file had to go before its
    // absence could mean anything.
    camera->SetEnabled(false);
    capture->Capture([&] { ++called; });
    // The key press steps a frame, in which the pending request fails. Once K is down too, the
    // keys ask again and also fail.
    input.KeyDown(engine::ui::KeyCode::LeftControl);
    input.KeyDown(engine::ui::KeyCode::K);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(app.Logs().Contains("The screenshot could not be taken: no camera to capture"));
    EXPECT_FALSE(capture->IsCapture());
    EXPECT_FALSE(std::filesystem::exists(Expected()));
    // Both keys are still held, so a single step with the camera back is enough to take a picture
    // and create the folder again.
    camera->SetEnabled(true);
    app.Step();
    EXPECT_TRUE(std::filesystem::exists(Expected()));
}

} // namespace devtools_tests
