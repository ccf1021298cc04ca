#include "engine/core/Reflect.h"

namespace engine {

namespace detail {
std::shared_ptr<Reflectable> CreateShared(Type type) { return std::shared_ptr<Reflectable>(type.Create()); }
} // namespace detail

void VisitType(Visitor& v, Type& type) {
    // A null type read from data writes back the name it was read under, so nothing is lost.
    std::string name = type ? type.FullName() : type.UnresolvedName();
    if (v.Present(!name.empty())) {
        v.Value(name);
        // A name that no longer resolves reads back as a null type that keeps its slot (and its
        // name, so two such names stay two keys of a map).
        type = Type::FromStoredName(name);
    } else {
        type = Type();
    }
}

} // namespace engine
