#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Reflect.h"

namespace engine {

class Object;

namespace detail {
// Shared between an object and every Ref to it; cleared when the object is destroyed.
struct ObjectAnchor {
    Object* object = nullptr;
};
} // namespace detail

// Base of everything the engine hands out by reference: scene objects, components, data assets.
class Object : public Reflectable {
public:
    Object();
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    uint64_t InstanceId() const { return _id; }

    // True once the object was destroyed (it may still be in memory until the tick's end).
    bool IsDestroyed() const { return _anchor->object == nullptr; }

    const std::shared_ptr<detail::ObjectAnchor>& Anchor() const { return _anchor; }

protected:
    // Makes every Ref to this object test false from now on.
    void MarkDestroyed() { _anchor->object = nullptr; }

private:
    uint64_t _id;
    std::string _name;
    std::shared_ptr<detail::ObjectAnchor> _anchor;
};

// A data asset: an object whose fields come from authored data, shared by name.
class Asset : public Object {
public:
    // Runs after the asset's fields were read.
    virtual void OnLoaded() {}
};

} // namespace engine
