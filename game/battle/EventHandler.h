#pragma once

#include <functional>
#include <memory>

namespace engine {
class Object;
}

namespace game::battle {

class ActionDetail;

// Event arguments of the battle's completion callbacks; every sender passes none.
struct EventArgs {};

// A completion callback: the reporting component (none once it is gone) and the event arguments.
using EventHandler = std::function<void(engine::Object* sender, const EventArgs* args)>;
// A completion callback carrying a value (the mana effect's amount).
template <class T> using EventHandlerOf = std::function<void(engine::Object* sender, T value)>;
// Hands an action on (the move action gives its action to the close-up).
using CallBackAction = std::function<void(std::shared_ptr<ActionDetail> actionDetail)>;

} // namespace game::battle
