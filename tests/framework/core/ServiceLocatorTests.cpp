/*
 * Exercises a static registry that finds services by type and string id. A service is added either
 * as a plain pointer, which the registry does not own, or as a shared pointer, which it keeps
 * alive. A unique flag, held for the type and not for the id, decides whether further
 * registrations are accepted. Because the registry outlives a test, the fixture clears it before
 * and after each one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/core/ServiceLocator.h"
#include "support/TestApp.h"

using framework::core::ServiceLocator;

namespace {

struct IService {
    virtual ~IService() = default;
    virtual int Value() const = 0;
};
struct Service : IService {
    // The default value lets SafeGet<Service> make an object without being given arguments.
    explicit Service(int v = 0) : value(v) {}
    int Value() const override { return value; }
    int value;
};
// Both an engine component and a service, so the engine can destroy it while it is still
// registered.
struct ServiceComponent : engine::Component, IService {
    int Value() const override { return 7; }
};

class ServiceLocatorTest : public ::testing::Test {
protected:
    void SetUp() override { ServiceLocator::Clear(); }
    // The services below are members registered by plain pointer, so the registry must let go of
    // them before the fixture is destroyed.
    void TearDown() override { ServiceLocator::Clear(); }
    Service a{1}, b{2}, c{3};
};

TEST_F(ServiceLocatorTest, LookupsOfUnregisteredTypesOrIdsGiveNone) {
    EXPECT_EQ(ServiceLocator::Get<IService>("default"), nullptr);
    EXPECT_FALSE(ServiceLocator::Has<IService>("default"));
    ServiceLocator::Add<IService>(&a, true, "default");
    EXPECT_EQ(ServiceLocator::Get<IService>("other"), nullptr);
    EXPECT_FALSE(ServiceLocator::Has<IService>("other"));
    EXPECT_EQ(ServiceLocator::Get<Service>("default"), nullptr); // exactly the registered type
    // The cast selects the plain pointer overload; a bare nullptr could also convert to a shared
    // pointer.
    ServiceLocator::Add<IService>(static_cast<IService*>(nullptr), false, "default");
    EXPECT_EQ(ServiceLocator::Get<IService>("default"), &a); // adding none is ignored
}

struct AddCase {
    const char* name;
    // (service index 0..2, unique, id) in call order
    std::vector<std::tuple<int, bool, const char*>> adds;
    const char* lookupId;
    int expected; // index of the expected service, -1 for none
};

TEST_F(ServiceLocatorTest, UniqueAndNonUniqueRegistrations) {
    // The last two cases build on each other. With a under "default", the unique add of b under
    // "x" is refused but still turns the flag on, so "x" finds nothing. The following non-unique
    // add of c under "y" turns the flag off and is stored, so "y" finds c.
    const std::vector<AddCase> cases = {
        {"unique keeps the first", {{0, true, "default"}, {1, true, "default"}}, "default", 0},
        {"non-unique replaces", {{0, false, "default"}, {1, false, "default"}}, "default", 1},
        {"non-unique adds another id",
         {{0, false, "default"}, {1, false, "default"}, {2, false, "x"}},
         "x",
         2},
        {"non-unique keeps the other id", {{0, false, "default"}, {2, false, "x"}}, "default", 0},
        {"a later unique add makes the type unique and is refused",
         {{0, false, "default"}, {1, true, "x"}},
         "x",
         -1},
        {"a later non-unique add clears the flag again",
         {{0, false, "default"}, {1, true, "x"}, {2, false, "y"}},
         "y",
         2},
    };
    Service* services[] = {&a, &b, &c};
    for (const auto& test : cases) {
        // The cases share one registry, so a leftover entry or flag would change the next result.
        ServiceLocator::Clear();
        for (auto [index, unique, id] : test.adds) {
            ServiceLocator::Add<IService>(services[index], unique, id);
        }
        IService* expected = test.expected < 0 ? nullptr : services[test.expected];
        EXPECT_EQ(ServiceLocator::Get<IService>(test.lookupId), expected) << test.name;
    }
}

TEST_F(ServiceLocatorTest, RemovingTheLastEntryForgetsTheUniqueFlag) {
    ServiceLocator::Add<IService>(&a, true, "default");
    ServiceLocator::Remove<IService>(&c, "default"); // whatever the object, the id's entry goes
    EXPECT_FALSE(ServiceLocator::Has<IService>("default"));
    // Accepted because the type was left without entries; a flag that stayed behind would have
    // refused b, as it refuses the second service in the first case above.
    ServiceLocator::Add<IService>(&b, true, "default");
    EXPECT_EQ(ServiceLocator::Get<IService>("default"), &b);

    ServiceLocator::Remove<IService>(static_cast<IService*>(nullptr), "default"); // ignored
    EXPECT_EQ(ServiceLocator::Get<IService>("default"), &b);
}

TEST_F(ServiceLocatorTest, ClearForgetsEveryRegistrationAndReleasesOwnedServices) {
    auto owned = std::make_shared<Service>(5);
    // Watches the object without keeping it alive, so it can tell when the registry lets go.
    std::weak_ptr<Service> watch = owned;
    ServiceLocator::Add<IService>(owned, true, "default");
    // A second type, so that Clear is seen to empty more than one.
    ServiceLocator::Add<Service>(&a, true, "default");
    // Leaves the registry as the last owner; otherwise the expiry check at the end would fail.
    owned.reset();
    ASSERT_NE(ServiceLocator::Get<IService>("default"), nullptr); // the registry keeps it alive
    EXPECT_EQ(ServiceLocator::Get<IService>("default")->Value(), 5);

    ServiceLocator::Clear();
    EXPECT_EQ(ServiceLocator::Get<IService>("default"), nullptr);
    EXPECT_EQ(ServiceLocator::Get<Service>("default"), nullptr);
    EXPECT_TRUE(watch.expired());
}

TEST_F(ServiceLocatorTest, UntypedLookupByTypeValueOrIndex) {
    ServiceLocator::Add<Service>(&a, true, "default");
    EXPECT_EQ(ServiceLocator::Get(std::type_index(typeid(Service)), "default"), &a);
    // A default-constructed type names no class, so it finds nothing even though a service is
    // registered.
    EXPECT_EQ(ServiceLocator::Get(engine::Type(), "default"), nullptr);
}

TEST_F(ServiceLocatorTest, SafeGetReturnsTheStoredServiceOrMakesOne) {
    // No holder: made and registered as not unique.
    auto made = ServiceLocator::SafeGet<Service>("default");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(ServiceLocator::Get<Service>("default"), made.get());
    // The second call hands back the first object, so repeated calls do not pile up instances.
    EXPECT_EQ(ServiceLocator::SafeGet<Service>("default"), made);
    // A holder without the id that is not unique takes the new object.
    auto other = ServiceLocator::SafeGet<Service>("other");
    EXPECT_NE(other, made);
    EXPECT_EQ(ServiceLocator::Get<Service>("other"), other.get());

    // A unique holder refuses it: the new object is returned unregistered, and owned by the caller.
    ServiceLocator::Clear();
    ServiceLocator::Add<Service>(&a, true, "default");
    auto refused = ServiceLocator::SafeGet<Service>("x");
    ASSERT_NE(refused, nullptr);
    EXPECT_NE(refused.get(), &a);
    EXPECT_FALSE(ServiceLocator::Has<Service>("x"));
    // The returned shared pointer must not delete its target, because a is a fixture member and
    // was not created with new.
    EXPECT_EQ(ServiceLocator::SafeGet<Service>("default").get(), &a); // registered by pointer: not owned
}

TEST_F(ServiceLocatorTest, ADestroyedComponentReadsAsNone) {
    testing_support::TestApp app;
    auto* object = engine::GameObject::Create("Holder");
    auto* component = object->AddComponent<ServiceComponent>();
    ServiceLocator::Add<IService>(component, true, "default");
    EXPECT_EQ(ServiceLocator::Get<IService>("default")->Value(), 7);

    engine::Destroy(object);
    // Destruction is completed by this step, not by the Destroy call.
    app.Step(1);
    EXPECT_EQ(ServiceLocator::Get<IService>("default"), nullptr);
    // Has can be true while Get gives null, so callers have to test the result of Get and not rely
    // on Has.
    EXPECT_TRUE(ServiceLocator::Has<IService>("default")); // the entry stays until removed or cleared
}

} // namespace
