/*
 * Checks how EventMessenger matches a sent message to its listeners: by name together with the
 * list of argument types. The first subscription under a name fixes those types; a later one with
 * other types gets token 0, and a send with other types reaches nobody. The map behind this is
 * shared by all messengers, so the fixture clears it around each test, which also drops listeners
 * that refer to the finished test's variables.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/EventMessenger.h"

using framework::core::EventMessenger;

namespace {

class EventMessengerTest : public ::testing::Test {
protected:
    void SetUp() override { bus.Clear(); }
    void TearDown() override { bus.Clear(); }
    EventMessenger bus;
    std::vector<std::string> heard;
};

TEST_F(EventMessengerTest, ANameIsBoundToTheArgumentTypesOfItsFirstSubscription) {
    bus.Send("greet", std::string("early")); // nobody yet: nothing, and no entry is made
    EXPECT_NE(bus.Subscribe<int>("greet", [&](int) { heard.push_back("int"); }), 0);
    // Frees the name from its int binding, so the string subscription below can become the first
    // one.
    bus.Clear();

    bus.Subscribe<std::string>("greet", [&](std::string text) { heard.push_back(text); });
    EXPECT_EQ(bus.Subscribe<int>("greet", [&](int) { heard.push_back("int"); }), 0); // another kind: refused
    // Of these five sends two arrive: a literal is delivered as a std::string, while an int, no
    // argument and two strings are dropped silently.
    bus.Send("greet", std::string("hello"));
    bus.Send("greet", "literal");
    bus.Send("greet", 5);
    bus.Send("greet");
    bus.Send("greet", std::string("a"), std::string("b"));
    EXPECT_EQ(heard, (std::vector<std::string>{"hello", "literal"}));
}

TEST_F(EventMessengerTest, UpToFourArgumentsInSubscriptionOrder) {
    bus.Subscribe<int, float, std::string, bool>("four", [&](int a, float b, std::string c, bool d) {
        heard.push_back(std::to_string(a) + "/" + std::to_string(static_cast<int>(b)) + "/" + c + "/" +
                        (d ? "y" : "n"));
    });
    bus.Subscribe<int, float, std::string, bool>(
        "four", [&](int, float, std::string, bool) { heard.push_back("2nd"); });
    bus.Send("four", 1, 2.0f, std::string("x"), true);
    bus.Send("four", 1, 2.0, std::string("x"), true); // a double is another kind
    EXPECT_EQ(heard, (std::vector<std::string>{"1/2/x/y", "2nd"}));
}

// Subscribed by its address, so the object has to stay alive for as long as "score" can be sent.
struct Listener {
    std::vector<std::string>* heard;
    void OnScore(int score) { heard->push_back("score " + std::to_string(score)); }
};

TEST_F(EventMessengerTest, UnsubscribeByTokenOrByObjectAndMember) {
    Listener listener{&heard};
    int token = bus.Subscribe<int>("score", [&](int) { heard.push_back("lambda"); });
    bus.Subscribe("score", &listener, &Listener::OnScore);
    bus.Subscribe("score", &listener, &Listener::OnScore); // twice: called twice
    bus.Send("score", 3);
    EXPECT_EQ(heard, (std::vector<std::string>{"lambda", "score 3", "score 3"}));

    heard.clear();
    // Three entries stand here: the lambda and two copies of the member. The token removes the
    // lambda, the next call removes one copy, and the mismatched type removes nothing, which
    // leaves one call for score 4.
    bus.Unsubscribe<int>("score", token);
    bus.Unsubscribe("score", &listener, &Listener::OnScore); // one copy
    bus.Unsubscribe<std::string>("score", 1);                // another kind: nothing
    bus.Send("score", 4);
    EXPECT_EQ(heard, (std::vector<std::string>{"score 4"}));
}

TEST_F(EventMessengerTest, UnsubscribeAllKeepsTheNamesKindUntilClear) {
    bus.Subscribe<>("ping", [&] { heard.push_back("old"); });
    // Empties the list but keeps the entry and its types, so an int subscription is still refused
    // until Clear removes the name.
    bus.UnsubscribeAll("ping");
    bus.Send("ping");
    EXPECT_TRUE(heard.empty());
    bus.Subscribe<>("ping", [&] { heard.push_back("new"); });
    EXPECT_EQ(bus.Subscribe<int>("ping", [&](int) { heard.push_back("int"); }), 0);
    bus.Send("ping");
    EXPECT_EQ(heard, (std::vector<std::string>{"new"}));

    bus.Clear();
    bus.Subscribe<int>("ping", [&](int) { heard.push_back("int"); });
    bus.Send("ping", 1);
    EXPECT_EQ(heard.back(), "int");
}

TEST_F(EventMessengerTest, MessengersShareOneMap) {
    EventMessenger other;
    bus.Subscribe<std::string>("shared", [&](std::string text) { heard.push_back(text); });
    other.Send("shared", std::string("through the other"));
    EXPECT_EQ(heard, (std::vector<std::string>{"through the other"}));
}

TEST_F(EventMessengerTest, AFailingListenerEndsTheDeliveryAndReachesTheSender) {
    bus.Subscribe<>("boom", [] { throw std::runtime_error("listener broke"); });
    bus.Subscribe<>("boom", [&] { heard.push_back("after"); });
    // Send lets the exception through, so the listener after the failing one is not reached.
    EXPECT_THROW(bus.Send("boom"), std::runtime_error);
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventMessengerTest, AListenerMayClearTheBusWhileItIsBeingSent) {
    bus.Subscribe<>("reset", [&] { bus.Clear(); });
    bus.Subscribe<>("reset", [&] { heard.push_back("second still runs"); });
    // Delivery has to survive the map being emptied by its own first listener, so the second still
    // runs. The next send finds no entry, and the size stays 1.
    bus.Send("reset");
    EXPECT_EQ(heard, (std::vector<std::string>{"second still runs"}));
    bus.Send("reset");
    EXPECT_EQ(heard.size(), 1u);
}

} // namespace
