/*
 * Gives every new object an id from an atomic counter and an anchor, which destruction clears.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<uint64_t> g_nextId{1};
}

Object::Object() : _id(g_nextId.fetch_add(1)), _anchor(std::make_shared<detail::ObjectAnchor>()) {
    _anchor->object = this;
}

Object::~Object() { _anchor->object = nullptr; }

} // namespace engine
