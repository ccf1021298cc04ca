/*
 * Answers questions about types by scanning the type registry and filtering what it lists.
 * GetSubClassOf and GetDerivedTypes take their candidates from Searched and keep the concrete
 * ones; they differ in the last test, direct base against any relation. Nothing is cached here, so
 * each of these queries scans again. The other methods work on a single type, object or list.
 */
#include "framework/devtools/ReflectionHelper.h"

#include <algorithm>

#include "engine/core/FieldValue.h"

namespace framework::devtools {

namespace {

using engine::Type;

// The null test comes first, so a null type is never asked about its kind.
bool IsConcreteClass(Type type) {
    return type && !type.IsInterface() && !type.IsAbstract();
}

// The types searched: those of the base type's module, or of every module in module order.
std::vector<Type> Searched(Type baseType, bool allAssembly) {
    if (!allAssembly) {
        return Type::TypesOfModule(baseType.Module());
    }
    std::vector<Type> types;
    for (const std::string& module : Type::Modules()) {
        std::vector<Type> ofModule = Type::TypesOfModule(module);
        types.insert(types.end(), ofModule.begin(), ofModule.end());
    }
    return types;
}

} // namespace

std::vector<Type> ReflectionHelper::GetSubClassOf(Type baseType, bool allAssembly) {
    std::vector<Type> found;
    // Must come before Searched, which asks the base type for its module.
    if (!baseType) {
        return found;
    }
    for (Type type : Searched(baseType, allAssembly)) {
        // Just one step of inheritance counts: if Leaf derives from Middle and Middle from Base,
        // asking for Base finds Middle but not Leaf.
        if (IsConcreteClass(type) && type.BaseType() == baseType) {
            found.push_back(type);
        }
    }
    return found;
}

std::vector<Type> ReflectionHelper::GetDerivedTypes(Type baseType, bool allAssembly) {
    std::vector<Type> found;
    if (!baseType) {
        return found;
    }
    for (Type type : Searched(baseType, allAssembly)) {
        // For the same chain, asking for Base finds Base, Middle and Leaf, as far as they are
        // concrete.
        if (IsConcreteClass(type) && type.IsA(baseType)) {
            found.push_back(type);
        }
    }
    return found;
}

std::unique_ptr<engine::Reflectable> ReflectionHelper::CreateObjectFromType(Type type) {
    // The returned pointer owns the object; when Create gives null, the result is simply empty.
    return std::unique_ptr<engine::Reflectable>(type ? type.Create() : nullptr);
}

std::optional<nlohmann::json> ReflectionHelper::GetValueObjectFromFieldName(engine::Reflectable& obj,
                                                                            std::string_view fieldName) {
    return engine::FieldValue(obj, fieldName);
}

std::vector<engine::AttributedMethod>
ReflectionHelper::GetContextMenuMethods(const engine::Reflectable& obj) {
    std::vector<engine::AttributedMethod> methods = Type::FromObject(obj).MethodsWithAttribute("ContextMenu");
    // An entry is called with nothing but the object, so static methods and those that take
    // parameters are dropped. The erase keeps the remaining methods in their order.
    std::erase_if(methods, [](const engine::AttributedMethod& m) {
        return m.method->isStatic || m.method->parameterCount != 0;
    });
    return methods;
}

std::vector<Type>& ReflectionHelper::RemoveParentType(std::vector<Type>& list) {
    // The comparison uses a copy because the erase shifts the elements of the list while it runs.
    const std::vector<Type> all = list;
    std::erase_if(list, [&](Type candidate) {
        // A type does not count against itself, so duplicates survive together: {Base, Leaf, Leaf}
        // becomes {Leaf, Leaf}.
        return std::any_of(all.begin(), all.end(),
                           [&](Type other) { return other != candidate && other.IsA(candidate); });
    });
    return list;
}

} // namespace framework::devtools
