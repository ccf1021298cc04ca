#include <unordered_map>

#include "engine/core/JsonVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// References into the copied subtree point at the copies; others stay on the originals.
class CopyHooks : public JsonReferenceHooks {
public:
    std::unordered_map<Object*, size_t> originalIndex;
    std::vector<Object*> originals;
    std::vector<Object*> copies;

    nlohmann::json WriteReference(Object* object) override {
        if (!object) {
            return nullptr;
        }
        auto it = originalIndex.find(object);
        if (it != originalIndex.end()) {
            return nlohmann::json{{"in", it->second}};
        }
        _external.push_back(object->Anchor());
        return nlohmann::json{{"out", _external.size() - 1}};
    }
    Object* ReadReference(const nlohmann::json& stored) override {
        if (!stored.is_object()) {
            return nullptr;
        }
        if (auto it = stored.find("in"); it != stored.end()) {
            size_t i = it->get<size_t>();
            return i < copies.size() ? copies[i] : nullptr;
        }
        if (auto it = stored.find("out"); it != stored.end()) {
            size_t i = it->get<size_t>();
            return i < _external.size() ? _external[i]->object : nullptr;
        }
        return nullptr;
    }
    // Assets are shared, never copied.
    bool WriteAsset(const std::shared_ptr<Asset>& asset, nlohmann::json& out) override {
        _assets.push_back(asset);
        out = nlohmann::json{{"asset", _assets.size() - 1}};
        return true;
    }
    bool ReadAsset(const nlohmann::json& stored, Type, std::shared_ptr<Asset>& out) override {
        out = nullptr;
        if (stored.is_object() && stored.contains("asset")) {
            size_t i = stored["asset"].get<size_t>();
            if (i < _assets.size()) {
                out = _assets[i];
            }
        }
        return true;
    }

private:
    std::vector<std::shared_ptr<detail::ObjectAnchor>> _external;
    std::vector<std::shared_ptr<Asset>> _assets;
};

void Collect(GameObject* o, std::vector<GameObject*>& out) {
    out.push_back(o);
    for (Transform* c : o->GetTransform()->Children()) {
        Collect(c->GetGameObject(), out);
    }
}

} // namespace

GameObject* Instantiate(GameObject* original, Transform* parent) {
    if (!original || original->IsDestroyed()) {
        Log::Error("Instantiate: the original object is none or destroyed");
        return nullptr;
    }
    Runtime& rt = Runtime::Get();
    std::vector<GameObject*> sources;
    Collect(original, sources);

    CopyHooks hooks;
    for (GameObject* o : sources) {
        hooks.originalIndex[o] = hooks.originals.size();
        hooks.originals.push_back(o);
        for (auto& c : o->Components()) {
            hooks.originalIndex[c.get()] = hooks.originals.size();
            hooks.originals.push_back(c.get());
        }
    }
    hooks.copies.assign(hooks.originals.size(), nullptr);

    rt.BeginBuild();
    // Build the copied tree with the same components, then copy fields once every copy exists.
    std::unordered_map<GameObject*, GameObject*> copyOf;
    std::vector<std::pair<Component*, Component*>> pairs;
    for (GameObject* src : sources) {
        Transform* copyParent = src == original ? parent : copyOf[src->Parent()]->GetTransform();
        std::unique_ptr<Transform> t(
            dynamic_cast<Transform*>(Type::FromObject(*src->GetTransform()).Create()));
        if (!t) {
            t = std::make_unique<Transform>();
        }
        GameObject* dst = rt.NewObject(src == original ? src->Name() + "(Clone)" : src->Name(), copyParent,
                                       std::move(t));
        copyOf[src] = dst;
        hooks.copies[hooks.originalIndex[src]] = dst;
        pairs.emplace_back(src->GetTransform(), dst->GetTransform());
        hooks.copies[hooks.originalIndex[src->GetTransform()]] = dst->GetTransform();
        for (auto& c : src->Components()) {
            if (c.get() == src->GetTransform()) {
                continue;
            }
            Type type = Type::FromObject(*c);
            Component* made = type ? dst->AddComponent(type) : nullptr;
            if (!made) {
                Log::Error("Instantiate: component '" + std::string(typeid(*c).name()) +
                           "' is not a registered type with a factory; it is left out of the copy");
                continue;
            }
            hooks.copies[hooks.originalIndex[c.get()]] = made;
            pairs.emplace_back(c.get(), made);
        }
    }
    for (auto& [src, dst] : pairs) {
        JsonWriter writer(&hooks);
        writer.BeginObject();
        src->Reflect(writer);
        JsonReader reader(writer.Result(), &hooks);
        dst->Reflect(reader);
    }
    for (GameObject* src : sources) {
        GameObject* dst = copyOf[src];
        nlohmann::json state = ToJson(*src);
        FromJson(state, *dst);
        dst->SetName(src == original ? src->Name() + "(Clone)" : src->Name());
    }
    rt.EndBuild();
    return copyOf[original];
}

} // namespace engine
