#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace engine {

// Type-erased part of Ref, so visitors can read and write references of any type.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(Object* object) { Reset(object); }

    Object* GetObject() const { return _anchor ? _anchor->object : nullptr; }
    void Reset(Object* object = nullptr) {
        _anchor = object ? object->Anchor() : nullptr;
        _object = object;
    }
    explicit operator bool() const { return GetObject() != nullptr; }

protected:
    std::shared_ptr<detail::ObjectAnchor> _anchor;
    Object* _object = nullptr;
};

// A weak handle to an engine object: tests false once the object is destroyed.
template <class T> class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(AsObject(object)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : RefBase(AsObject(static_cast<T*>(other.Get()))) {}

    T* Get() const {
        Object* o = GetObject();
        return o ? dynamic_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    static Object* AsObject(T* object) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return object;
        } else {
            return dynamic_cast<Object*>(object); // interfaces are not Objects themselves
        }
    }
};

} // namespace engine
