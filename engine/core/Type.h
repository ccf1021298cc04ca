#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace engine {

class Reflectable;

// What the registry knows of one type.
struct TypeInfo {
    std::string fullName;
    std::string shortName;
    std::type_index index = typeid(void);
    std::vector<const TypeInfo*> bases; // direct base classes and interfaces
    std::function<Reflectable*()> factory; // empty for abstract types
};

// A type as a value: comparable, hashable, reflected by full name. Null when unresolved.
class Type {
public:
    Type() = default;
    explicit Type(const TypeInfo* info) : _info(info) {}

    template <class T> static Type Of();
    static Type FromName(std::string_view fullOrShortName);
    static Type FromIndex(std::type_index index);
    static Type FromObject(const Reflectable& object);

    bool IsNull() const { return _info == nullptr; }
    explicit operator bool() const { return _info != nullptr; }
    const std::string& FullName() const;
    const std::string& ShortName() const;
    const TypeInfo* Info() const { return _info; }

    // True when this type is, derives from or implements `base`.
    bool IsA(Type base) const;
    template <class T> bool IsA() const { return IsA(Of<T>()); }
    // Every registered type that is, derives from or implements this one, in registration order.
    std::vector<Type> DerivedTypes() const;
    Reflectable* Create() const;

    friend bool operator==(Type a, Type b) { return a._info == b._info; }
    friend bool operator!=(Type a, Type b) { return a._info != b._info; }
    friend bool operator<(Type a, Type b) { return a.FullName() < b.FullName(); }

private:
    const TypeInfo* _info = nullptr;
};

namespace detail {
template <class T> struct TypeInfoHolder {
    inline static const TypeInfo* info = nullptr;
};
const TypeInfo* RegisterType(TypeInfo info);
const std::vector<const TypeInfo*>& AllTypes();
std::string ShortNameOf(std::string_view fullName);
} // namespace detail

template <class T> Type Type::Of() {
    const TypeInfo* info = detail::TypeInfoHolder<std::remove_cv_t<T>>::info;
    return info ? Type(info) : FromIndex(typeid(T));
}

// Registers T with its full name and its registered bases. Put one, via MENAGERIE_TYPE, after the class.
template <class T, class... Bases> struct TypeRegistrar {
    explicit TypeRegistrar(const char* fullName) {
        TypeInfo info;
        info.fullName = fullName;
        info.shortName = detail::ShortNameOf(fullName);
        info.index = typeid(T);
        (info.bases.push_back(Type::Of<Bases>().Info()), ...);
        std::erase(info.bases, nullptr);
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T> &&
                      std::is_base_of_v<Reflectable, T>) {
            info.factory = [] { return static_cast<Reflectable*>(new T()); };
        }
        detail::TypeInfoHolder<T>::info = detail::RegisterType(std::move(info));
    }
};

} // namespace engine

template <> struct std::hash<engine::Type> {
    size_t operator()(engine::Type t) const noexcept { return std::hash<const void*>()(t.Info()); }
};

#define MENAGERIE_TYPE_CAT2(a, b) a##b
#define MENAGERIE_TYPE_CAT(a, b) MENAGERIE_TYPE_CAT2(a, b)
// MENAGERIE_TYPE(Class, "full::Name", Bases...) at namespace scope, right after the class.
#define MENAGERIE_TYPE(T, FULL_NAME, ...)                                                                 \
    inline const ::engine::TypeRegistrar<T __VA_OPT__(, ) __VA_ARGS__> MENAGERIE_TYPE_CAT(                \
        menagerieTypeRegistration_, T){FULL_NAME};
