#include "engine/core/Type.h"

#include <deque>
#include <mutex>
#include <unordered_map>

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
};

Registry& GetRegistry() {
    static Registry* registry = new Registry();
    return *registry;
}

const std::string& Empty() {
    static const std::string empty;
    return empty;
}

} // namespace

namespace detail {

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
    const TypeInfo* stored = &r.storage.back();
    r.ordered.push_back(stored);
    r.byIndex[stored->index] = stored;
    r.byFullName[stored->fullName] = stored;
    r.byShortName.try_emplace(stored->shortName, stored);
    return stored;
}

const std::vector<const TypeInfo*>& AllTypes() { return GetRegistry().ordered; }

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

Type Type::FromObject(const Reflectable& object) { return FromIndex(typeid(object)); }

const std::string& Type::FullName() const { return _info ? _info->fullName : Empty(); }
const std::string& Type::ShortName() const { return _info ? _info->shortName : Empty(); }

bool Type::IsA(Type base) const {
    if (!_info || !base._info) {
        return false;
    }
    if (_info == base._info) {
        return true;
    }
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

Reflectable* Type::Create() const { return (_info && _info->factory) ? _info->factory() : nullptr; }

} // namespace engine
