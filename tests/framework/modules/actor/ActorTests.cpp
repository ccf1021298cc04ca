/*
 * Checks how an actor keeps components by type and id, and how a manager keeps actors by id. Small
 * local classes give one component two base classes, so a lookup has to convert pointers and not
 * merely compare types. The tests build their own actors, add or replace components and read them
 * back through Get() or FindHolder().
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "framework/modules/actor/Actor.h"
#include "framework/modules/actor/ActorManager.h"

using namespace framework::modules::actor;

namespace {

class IBag {
public:
    virtual ~IBag() = default;
    virtual int Size() const = 0;
};
class Tagged {
public:
    virtual ~Tagged() = default;
    std::string tag = "tagged";
};
// Two bases, so the interface sits at an offset inside the object.
class Bag : public Tagged, public IBag {
public:
    explicit Bag(int size = 1) : size(size) {}
    int Size() const override { return size; }
    int size;
};
// Shares no base with Bag, so a lookup for IBag has to pass over its holder.
class Unrelated {
public:
    int value = 3;
};

} // namespace

TEST(ActorTest, AddWithTheSameIdReplacesUnlessTheHolderIsUnique) {
    Actor actor("player");
    auto first = std::make_shared<Bag>(1);
    auto second = std::make_shared<Bag>(2);
    actor.Add<IBag>(first);
    // Both adds use the default id, so the second component takes the place of the first and
    // Size() goes from 1 to 2.
    EXPECT_EQ(actor.Add<IBag>(second), second);
    EXPECT_EQ(actor.Get<IBag>()->Size(), 2);

    // Unique: the holder already holds a component (under any id), so the add is refused yet returned.
    auto third = std::make_shared<Bag>(3);
    EXPECT_EQ(actor.Add<IBag>(third, true, "other"), third);
    EXPECT_EQ(actor.Get<IBag>("other"), nullptr);
    EXPECT_EQ(actor.Get<IBag>()->Size(), 2);

    // A null add changes nothing, unlike Replace(), which stores the null.
    EXPECT_EQ(actor.Add<IBag>(nullptr), nullptr);
    EXPECT_EQ(actor.Get<IBag>()->Size(), 2);
}

TEST(ActorTest, GetFindsAHolderOfADerivedTypeButNotOfABase) {
    auto bag = std::make_shared<Bag>(7);
    Actor byClass("a");
    byClass.Add<Unrelated>(std::make_shared<Unrelated>());
    byClass.Add<Bag>(bag);
    // The Unrelated holder was added first, so the lookup must not stop there.
    std::shared_ptr<IBag> asInterface = byClass.Get<IBag>();
    ASSERT_NE(asInterface, nullptr);
    EXPECT_EQ(asInterface.get(), static_cast<IBag*>(bag.get())); // the interface's own address
    EXPECT_EQ(asInterface->Size(), 7);
    EXPECT_EQ(byClass.Get<Tagged>()->tag, "tagged");
    EXPECT_EQ(byClass.Get<IBag>("missing"), nullptr);

    Actor byInterface("b");
    byInterface.Add<IBag>(bag);
    // A holder answers for the type it was added under and that type's bases, whatever the
    // object's real class, so neither Bag nor Tagged is found here.
    EXPECT_EQ(byInterface.Get<Bag>(), nullptr);
    EXPECT_EQ(byInterface.Get<Tagged>(), nullptr);

    Actor unrelatedOnly("c");
    unrelatedOnly.Add<Unrelated>(std::make_shared<Unrelated>());
    EXPECT_EQ(unrelatedOnly.Get<IBag>(), nullptr);
}

TEST(ActorTest, ReplaceUsesTheHolderGetWouldUseOrAdds) {
    Actor actor("a");
    auto bag = std::make_shared<Bag>(1);
    actor.Replace<IBag>(bag); // never held: added
    EXPECT_EQ(actor.Get<IBag>(), bag);

    actor.Replace<IBag>(nullptr);
    EXPECT_EQ(actor.Get<IBag>(), nullptr);
    // The id stays present with a null value, so a null from Get() does not prove that the id was
    // never added.
    EXPECT_TRUE(actor.FindHolder(typeid(IBag))->Has("default"));

    // A holder of the class is reached through the interface and keeps working as the class.
    Actor byClass("b");
    byClass.Add<Bag>(std::make_shared<Bag>(1));
    auto replacement = std::make_shared<Bag>(5);
    byClass.Replace<IBag>(replacement);
    // A count of one shows that the replacement went into the Bag holder and opened no second
    // holder for IBag.
    EXPECT_EQ(byClass.HolderCount(), 1u);
    EXPECT_EQ(byClass.Get<IBag>()->Size(), 5);

    // Replace leaves the unique flag as it was.
    Actor unique("c");
    unique.Add<IBag>(std::make_shared<Bag>(1), true);
    unique.Replace<IBag>(std::make_shared<Bag>(2), false);
    EXPECT_TRUE(unique.FindHolder(typeid(IBag))->IsUnique);
    EXPECT_EQ(unique.Get<IBag>()->Size(), 2);
}

TEST(ActorTest, UniqueFlagFollowsTheLatestAdd) {
    Actor actor("a");
    actor.Add<IBag>(std::make_shared<Bag>(1), false, "x");
    actor.Add<IBag>(std::make_shared<Bag>(2), false, "y");
    // The holder takes over the flag even though this add is refused because x and y are already
    // held.
    actor.Add<IBag>(std::make_shared<Bag>(3), true, "z");
    EXPECT_TRUE(actor.FindHolder(typeid(IBag))->IsUnique);
    EXPECT_EQ(actor.Get<IBag>("z"), nullptr);
    EXPECT_EQ(actor.Get<IBag>("y")->Size(), 2);
}

TEST(ActorManagerTest, FirstActorOfAnIdStays) {
    ActorManager manager;
    auto first = std::make_shared<Actor>("p");
    manager.AddActor(first);
    // The manager drops a later actor with a known id, where Actor::Add() would replace the
    // component.
    manager.AddActor(std::make_shared<Actor>("p"));
    manager.AddActor(nullptr);
    EXPECT_EQ(manager.GetActor("p"), first);
    EXPECT_EQ(manager.Actors().size(), 1u);
    EXPECT_EQ(manager.GetActor("q"), nullptr);
    manager.RemoveActor("p");
    EXPECT_EQ(manager.GetActor("p"), nullptr);
}
