#include "engine/core/Reflect.h"

namespace engine {

namespace detail {
std::shared_ptr<Reflectable> CreateShared(Type type) { return std::shared_ptr<Reflectable>(type.Create()); }
} // namespace detail

void VisitType(Visitor& v, Type& type) {
    std::string name = type.FullName();
    if (v.Present(!type.IsNull())) {
        v.Value(name);
        // A name that no longer resolves reads back as a null type that keeps its slot.
        type = Type::FromName(name);
    } else {
        type = Type();
    }
}

} // namespace engine
