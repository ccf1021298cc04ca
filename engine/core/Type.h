#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Reflectable;

// An annotation on a registered method, e.g. an editor menu entry: its kind, its text and a
// priority by which methods carrying it are listed (lowest first).
struct MethodAttribute {
    std::string kind;
    std::string text;
    int priority = 0;
};

// A method a type registered for lookup by name (see MethodTable).
struct MethodInfo {
    std::string name;
    bool isStatic = false;
    int parameterCount = 0;
    std::vector<MethodAttribute> attributes;
    // Calls a method without parameters: on `target` for a member method (false when target is not
    // of the declaring type), ignoring it for a static one. Empty for methods with parameters.
    std::function<bool(Reflectable* target)> invoke;

    const MethodAttribute* FindAttribute(std::string_view kind) const;
};

// What the registry knows of one type.
struct TypeInfo {
    std::string fullName;
    std::string shortName;
    std::type_index index = typeid(void);
    std::vector<const TypeInfo*> bases;    // direct base classes and interfaces
    std::function<Reflectable*()> factory; // empty for abstract types
    bool isAbstract = false;               // has pure virtual methods
    bool isInterface = false;              // registered with MENAGERIE_INTERFACE
    std::string module;                    // the code module (library) of the file that registers it
    std::vector<MethodInfo> methods;       // in registration order
};

// One attribute of one method, as Type::MethodsWithAttribute lists them.
struct AttributedMethod {
    const MethodAttribute* attribute = nullptr;
    const MethodInfo* method = nullptr;
};

// A type as a value: comparable, hashable, reflected by full name. Null when unresolved. A null
// type read from stored data keeps the name it was stored under (UnresolvedName), so two names
// that no longer resolve stay two distinct keys of a map and are written back as they were.
class Type {
public:
    Type() = default;
    explicit Type(const TypeInfo* info) : _info(info) {}

    template <class T> static Type Of();
    static Type FromName(std::string_view fullOrShortName);
    static Type FromIndex(std::type_index index);
    static Type FromObject(const Reflectable& object);
    // The type of that name, or a null type that remembers the name.
    static Type FromStoredName(std::string_view fullName);

    bool IsNull() const { return _info == nullptr; }
    explicit operator bool() const { return _info != nullptr; }
    const std::string& FullName() const;
    const std::string& ShortName() const;
    // For a null type read from data: the name that did not resolve; empty otherwise.
    const std::string& UnresolvedName() const;
    const TypeInfo* Info() const { return _info; }

    bool IsAbstract() const { return _info && _info->isAbstract; }
    bool IsInterface() const { return _info && _info->isInterface; }
    // The code module (library) the type belongs to; empty for a null type.
    const std::string& Module() const;
    // The first registered base that is a class, not an interface; null for interfaces and roots.
    Type BaseType() const;

    // True when this type is, derives from or implements `base`.
    bool IsA(Type base) const;
    template <class T> bool IsA() const { return IsA(Of<T>()); }
    // Every registered type that is, derives from or implements this one, in registration order.
    std::vector<Type> DerivedTypes() const;
    Reflectable* Create() const;

    // The methods this type registered itself, in registration order (not its bases').
    const std::vector<MethodInfo>& Methods() const;
    // Every (attribute, method) pair of the given kind over this type and its bases (each method
    // once), sorted by the attribute's priority, lowest first; equal priorities keep this type's
    // methods before its bases' and registration order within a type.
    std::vector<AttributedMethod> MethodsWithAttribute(std::string_view kind) const;

    // Every registered type, in registration order.
    static std::vector<Type> All();
    // The code modules in the order their first type registered (dependencies before the modules
    // that use them), and the types of one module in registration order.
    static std::vector<std::string> Modules();
    static std::vector<Type> TypesOfModule(std::string_view module);

    friend bool operator==(Type a, Type b) { return a._info == b._info && a._unresolved == b._unresolved; }
    friend bool operator!=(Type a, Type b) { return !(a == b); }
    // Null types first (by the name they were stored under), then by full name.
    friend bool operator<(Type a, Type b) {
        if ((a._info == nullptr) != (b._info == nullptr)) {
            return a._info == nullptr;
        }
        return a._info ? a.FullName() < b.FullName() : a.UnresolvedName() < b.UnresolvedName();
    }

private:
    friend struct std::hash<Type>;
    const TypeInfo* _info = nullptr;
    const std::string* _unresolved = nullptr; // interned, so names compare by address
};

namespace detail {
template <class T> struct TypeInfoHolder { inline static const TypeInfo* info = nullptr; };
const TypeInfo* RegisterType(TypeInfo info);
const std::vector<const TypeInfo*>& AllTypes();
std::string ShortNameOf(std::string_view fullName);
// The module whose source folder holds `file` (by the build's folder table), else `fallback`.
std::string ModuleOfFile(std::string_view file, std::string_view fallback);
} // namespace detail

template <class T> Type Type::Of() {
    const TypeInfo* info = detail::TypeInfoHolder<std::remove_cv_t<T>>::info;
    return info ? Type(info) : FromIndex(typeid(T));
}

// What a type hands to its own `static void RegisterMethods(engine::MethodTable<T>& methods)`
// (found by the registration macro): named member or static methods, each with attributes.
// Declared in the class, it can register private methods too. A base's RegisterMethods is not
// taken for a derived type: it takes a MethodTable of the base.
template <class T> class MethodTable {
public:
    class Entry {
    public:
        explicit Entry(MethodInfo& info) : _info(info) {}
        Entry& Attribute(std::string kind, std::string text = {}, int priority = 0) {
            _info.attributes.push_back({std::move(kind), std::move(text), priority});
            return *this;
        }

    private:
        MethodInfo& _info;
    };

    explicit MethodTable(std::vector<MethodInfo>& methods) : _methods(methods) {}

    template <class C, class R, class... A> Entry Add(std::string name, R (C::*method)(A...)) {
        return AddMember<C, sizeof...(A)>(std::move(name), method);
    }
    template <class C, class R, class... A> Entry Add(std::string name, R (C::*method)(A...) const) {
        return AddMember<C, sizeof...(A)>(std::move(name), method);
    }
    template <class R, class... A> Entry Add(std::string name, R (*function)(A...)) {
        MethodInfo& info = _methods.emplace_back();
        info.name = std::move(name);
        info.isStatic = true;
        info.parameterCount = static_cast<int>(sizeof...(A));
        if constexpr (sizeof...(A) == 0) {
            info.invoke = [function](Reflectable*) {
                function();
                return true;
            };
        }
        return Entry(info);
    }

private:
    template <class C, size_t N, class M> Entry AddMember(std::string name, M method) {
        static_assert(std::is_base_of_v<C, T>, "register methods of the type itself or of its bases");
        MethodInfo& info = _methods.emplace_back();
        info.name = std::move(name);
        info.parameterCount = static_cast<int>(N);
        if constexpr (N == 0 && std::is_base_of_v<Reflectable, T>) {
            info.invoke = [method](Reflectable* target) {
                auto* self = dynamic_cast<T*>(target);
                if (!self) {
                    return false;
                }
                (self->*method)();
                return true;
            };
        }
        return Entry(info);
    }
    std::vector<MethodInfo>& _methods;
};

// Registers T with its full name and its registered bases. Put one, via MENAGERIE_TYPE (or
// MENAGERIE_INTERFACE), after the class.
template <class T, class... Bases> struct TypeRegistrar {
    TypeRegistrar(const char* fullName, const char* file, const char* module, bool isInterface) {
        TypeInfo info;
        info.fullName = fullName;
        info.shortName = detail::ShortNameOf(fullName);
        info.index = typeid(T);
        info.module = detail::ModuleOfFile(file, module);
        info.isInterface = isInterface;
        info.isAbstract = std::is_abstract_v<T>;
        (info.bases.push_back(Type::Of<Bases>().Info()), ...);
        std::erase(info.bases, nullptr);
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T> &&
                      std::is_base_of_v<Reflectable, T>) {
            info.factory = [] { return static_cast<Reflectable*>(new T()); };
        }
        if constexpr (requires(MethodTable<T> & table) { T::RegisterMethods(table); }) {
            MethodTable<T> table(info.methods);
            T::RegisterMethods(table);
        }
        detail::TypeInfoHolder<T>::info = detail::RegisterType(std::move(info));
    }
};

} // namespace engine

template <> struct std::hash<engine::Type> {
    size_t operator()(engine::Type t) const noexcept {
        return t._info ? std::hash<const void*>()(t._info) : std::hash<const void*>()(t._unresolved);
    }
};

#define MENAGERIE_TYPE_CAT2(a, b) a##b
#define MENAGERIE_TYPE_CAT(a, b) MENAGERIE_TYPE_CAT2(a, b)
// A type's module is found from the file that registers it (a header belongs to its folder's
// library even when another library's code is the first to include it); code outside the known
// folders takes the module the build names for the library compiling it.
#ifndef MENAGERIE_MODULE
#define MENAGERIE_MODULE ""
#endif
// MENAGERIE_TYPE(Class, "full::Name", Bases...) at namespace scope, right after the class; list
// the base class first, then interfaces. MENAGERIE_INTERFACE registers an interface the same way.
#define MENAGERIE_TYPE(T, FULL_NAME, ...)                                                                    \
    inline const ::engine::TypeRegistrar<T __VA_OPT__(, ) __VA_ARGS__> MENAGERIE_TYPE_CAT(                   \
        menagerieTypeRegistration_, T){FULL_NAME, __FILE__, MENAGERIE_MODULE, false};
#define MENAGERIE_INTERFACE(T, FULL_NAME, ...)                                                               \
    inline const ::engine::TypeRegistrar<T __VA_OPT__(, ) __VA_ARGS__> MENAGERIE_TYPE_CAT(                   \
        menagerieTypeRegistration_, T){FULL_NAME, __FILE__, MENAGERIE_MODULE, true};
