/*
 * Keeps the process-wide table of reflected types and answers lookups by C++ type, full name or
 * short name. Registrars add entries through RegisterType; a base must be registered first, or it
 * is left out of the derived entry's bases. A Type is a light handle pointing at an entry, and
 * entries are never removed or moved, so handles and the pointers between entries stay valid.
 * Registration and the lookups by name or index share one mutex.
 */
#include "engine/core/Type.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Reflect.h"

namespace engine {
namespace {

struct Registry {
    std::recursive_mutex mutex;
    std::deque<TypeInfo> storage; // stable addresses
    std::vector<const TypeInfo*> ordered;
    std::unordered_map<std::type_index, const TypeInfo*> byIndex;
    std::unordered_map<std::string, const TypeInfo*> byFullName;
    std::unordered_map<std::string, const TypeInfo*> byShortName;
    std::vector<std::string> modules;                // in order of first registration
    std::unordered_set<std::string> unresolvedNames; // node-based: stable addresses
};

Registry& GetRegistry() {
    // Created on first use, so registrars running during static initialization find it in whatever
    // order they run, and never deleted, so it outlives static destructors too.
    static Registry* registry = new Registry();
    return *registry;
}

const std::string& Empty() {
    static const std::string empty;
    return empty;
}

} // namespace

namespace detail {

namespace {

struct ModuleFolder {
    std::string folder; // relative to the source tree, with a trailing '/'
    std::string module;
};

// "module=folder,module=folder,..." from the build: every library and test program's folder.
const std::vector<ModuleFolder>& ModuleFolders() {
    static const std::vector<ModuleFolder> folders = [] {
        std::vector<ModuleFolder> result;
#ifdef MENAGERIE_MODULE_FOLDERS
        std::string_view table = MENAGERIE_MODULE_FOLDERS;
        while (!table.empty()) {
            size_t comma = table.find(',');
            std::string_view entry = table.substr(0, comma);
            table = comma == std::string_view::npos ? std::string_view() : table.substr(comma + 1);
            size_t eq = entry.find('=');
            // An entry a=x/y becomes folder x/y/ and module a. The added slash keeps x/y from
            // matching a file in x/yz; entries without '=' or with nothing after it are dropped.
            if (eq != std::string_view::npos && eq + 1 < entry.size()) {
                result.push_back({std::string(entry.substr(eq + 1)) + "/", std::string(entry.substr(0, eq))});
            }
        }
#endif
        return result;
    }();
    return folders;
}

} // namespace

std::string ModuleOfFile(std::string_view file, std::string_view fallback) {
    std::string path(file);
    std::replace(path.begin(), path.end(), '\\', '/');
    std::string_view relative = path;
#ifdef MENAGERIE_SOURCE_DIR
    std::string_view root = MENAGERIE_SOURCE_DIR "/";
    if (relative.starts_with(root)) {
        relative.remove_prefix(root.size());
    }
#endif
    while (relative.starts_with("./") || relative.starts_with("../")) {
        relative.remove_prefix(relative.find('/') + 1);
    }
    const ModuleFolder* best = nullptr;
    for (const ModuleFolder& f : ModuleFolders()) {
        // The longest matching folder wins: with x/ and x/y/ both listed, x/y/T.h belongs to the
        // module of x/y/.
        if (relative.starts_with(f.folder) && (!best || f.folder.size() > best->folder.size())) {
            best = &f;
        }
    }
    return best ? best->module : std::string(fallback);
}

// Cuts after the last ':' or '.', so engine::Transform gives Transform; a name with neither is its
// own short name.
std::string ShortNameOf(std::string_view fullName) {
    size_t cut = fullName.find_last_of(":.");
    return std::string(cut == std::string_view::npos ? fullName : fullName.substr(cut + 1));
}

const TypeInfo* RegisterType(TypeInfo info) {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    if (auto it = r.byIndex.find(info.index); it != r.byIndex.end()) {
        return it->second; // a header seen by several libraries registers once
    }
    r.storage.push_back(std::move(info));
    // Taken after the push, since the maps must point into storage and not at the argument; a
    // deque keeps that address when it grows at its end.
    const TypeInfo* stored = &r.storage.back();
    r.ordered.push_back(stored);
    r.byIndex[stored->index] = stored;
    // A repeated full name passes to the later type, while a short name stays with the first that
    // claimed it; FromName tries the full name first.
    r.byFullName[stored->fullName] = stored;
    r.byShortName.try_emplace(stored->shortName, stored);
    if (std::find(r.modules.begin(), r.modules.end(), stored->module) == r.modules.end()) {
        r.modules.push_back(stored->module);
    }
    return stored;
}

const std::vector<const TypeInfo*>& AllTypes() {
    return GetRegistry().ordered;
}

} // namespace detail

Type Type::FromName(std::string_view name) {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    std::string key(name);
    if (auto it = r.byFullName.find(key); it != r.byFullName.end()) {
        return Type(it->second);
    }
    if (auto it = r.byShortName.find(key); it != r.byShortName.end()) {
        return Type(it->second);
    }
    return Type();
}

Type Type::FromIndex(std::type_index index) {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.byIndex.find(index);
    return it == r.byIndex.end() ? Type() : Type(it->second);
}

// typeid sees the object's dynamic type, so an unregistered subclass gives a null type, not its
// registered base.
Type Type::FromObject(const Reflectable& object) {
    return FromIndex(typeid(object));
}

Type Type::FromStoredName(std::string_view fullName) {
    Type type = FromName(fullName);
    if (type || fullName.empty()) {
        return type;
    }
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    // Equal names share one set entry, so two handles read from the same unknown name compare
    // equal by address. The set's nodes do not move when it rehashes.
    type._unresolved = &*r.unresolvedNames.emplace(fullName).first;
    return type;
}

const std::string& Type::FullName() const {
    return _info ? _info->fullName : Empty();
}
const std::string& Type::ShortName() const {
    return _info ? _info->shortName : Empty();
}
const std::string& Type::UnresolvedName() const {
    return _unresolved ? *_unresolved : Empty();
}
const std::string& Type::Module() const {
    return _info ? _info->module : Empty();
}

Type Type::BaseType() const {
    if (!_info || _info->isInterface) {
        return Type();
    }
    for (const TypeInfo* b : _info->bases) {
        if (!b->isInterface) {
            return Type(b);
        }
    }
    return Type();
}

bool Type::IsA(Type base) const {
    if (!_info || !base._info) {
        return false;
    }
    if (_info == base._info) {
        return true;
    }
    // Walks up depth-first through classes and interfaces alike; with a diamond a shared base may
    // be visited twice, which does not change the answer.
    for (const TypeInfo* b : _info->bases) {
        if (Type(b).IsA(base)) {
            return true;
        }
    }
    return false;
}

std::vector<Type> Type::DerivedTypes() const {
    std::vector<Type> result;
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    for (const TypeInfo* info : r.ordered) {
        if (Type(info).IsA(*this)) {
            result.emplace_back(info);
        }
    }
    return result;
}

// The caller owns the new object. Null comes back for a null type and for one without a factory,
// such as an abstract type.
Reflectable* Type::Create() const {
    return (_info && _info->factory) ? _info->factory() : nullptr;
}

const MethodAttribute* MethodInfo::FindAttribute(std::string_view kind) const {
    for (const MethodAttribute& a : attributes) {
        if (a.kind == kind) {
            return &a;
        }
    }
    return nullptr;
}

const std::vector<MethodInfo>& Type::Methods() const {
    static const std::vector<MethodInfo> none;
    return _info ? _info->methods : none;
}

std::vector<AttributedMethod> Type::MethodsWithAttribute(std::string_view kind) const {
    // This type first, then its bases breadth-first, each type once (a diamond of interfaces).
    std::vector<const TypeInfo*> order;
    if (_info) {
        order.push_back(_info);
    }
    // order grows while it is walked, so it is indexed. The inner loop runs over the entry's own
    // bases vector, which the push does not touch.
    for (size_t i = 0; i < order.size(); ++i) {
        for (const TypeInfo* b : order[i]->bases) {
            if (std::find(order.begin(), order.end(), b) == order.end()) {
                order.push_back(b);
            }
        }
    }
    std::vector<AttributedMethod> result;
    for (const TypeInfo* t : order) {
        for (const MethodInfo& m : t->methods) {
            for (const MethodAttribute& a : m.attributes) {
                if (a.kind == kind) {
                    result.push_back({&a, &m});
                }
            }
        }
    }
    // Stability keeps the breadth-first order among equal priorities: own methods at 10 and 0 and
    // a base method at 0 come out as own 0, base 0, own 10.
    std::stable_sort(result.begin(), result.end(), [](const AttributedMethod& a, const AttributedMethod& b) {
        return a.attribute->priority < b.attribute->priority;
    });
    return result;
}

std::vector<Type> Type::All() {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    // A copy made under the lock, so the caller can go through it while further types register.
    return std::vector<Type>(r.ordered.begin(), r.ordered.end());
}

std::vector<std::string> Type::Modules() {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    return r.modules;
}

std::vector<Type> Type::TypesOfModule(std::string_view module) {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    std::vector<Type> result;
    for (const TypeInfo* info : r.ordered) {
        if (info->module == module) {
            result.emplace_back(info);
        }
    }
    return result;
}

} // namespace engine
