#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Reflect.h"
#include "engine/core/Type.h"

namespace framework::devtools {

// Type queries for the framework's developer tooling, answered from the type registry.
class ReflectionHelper {
public:
    // The concrete classes whose direct base class is `baseType` (no interfaces, no abstract classes),
    // from the code module of `baseType`, or from every module when `allAssembly` (modules in their order,
    // each module's types in their order).
    static std::vector<engine::Type> GetSubClassOf(engine::Type baseType, bool allAssembly);
    // The concrete classes that are, derive from or implement `baseType` (the type itself when it is
    // concrete), searched as above.
    static std::vector<engine::Type> GetDerivedTypes(engine::Type baseType, bool allAssembly);
    // A new object of the type made without arguments; none for a null type or one that cannot be made.
    static std::unique_ptr<engine::Reflectable> CreateObjectFromType(engine::Type type);
    // The value of the object's reflected field of that name; none when it has no such field.
    static std::optional<nlohmann::json> GetValueObjectFromFieldName(engine::Reflectable& obj,
                                                                     std::string_view fieldName);
    // The object's editor menu entries: (attribute, method) for every "ContextMenu" attribute of a member
    // method without parameters of its class and bases, lowest priority first.
    static std::vector<engine::AttributedMethod> GetContextMenuMethods(const engine::Reflectable& obj);
    // Takes out of the list every type that another type of the list is, derives from or implements;
    // returns what stays, in its order.
    static std::vector<engine::Type>& RemoveParentType(std::vector<engine::Type>& list);
    // True when some element's exact class is `type` (a base class does not count).
    template <class List> static bool HasType(const List& list, engine::Type type) {
        for (const auto& element : list) {
            if (element && engine::Type::FromObject(*element) == type) {
                return true;
            }
        }
        return false;
    }
    // The editor's asset collection; nothing to do outside the editor.
    template <class List> static void CollectOrCreateAsset(List&, engine::Type, const std::string&, bool) {}
};

} // namespace framework::devtools
