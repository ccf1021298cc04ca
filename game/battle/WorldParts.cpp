/*
 * Creates configured world objects for scenes built in code. Child makes and places the bare
 * object; Sprite, Label and Burst each call it, add one component, set that up and return the
 * component, through which the caller can go on adjusting it.
 */
#include "game/battle/WorldParts.h"

#include "engine/core/Transform.h"

namespace game::battle {

engine::GameObject* WorldParts::Child(const std::string& name, engine::Transform* parent,
                                      engine::Vector3 at) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    // The position is local, so it is an offset from the parent and moves along with it.
    o->GetTransform()->SetLocalPosition(at);
    return o;
}

engine::world::SpriteRenderer* WorldParts::Sprite(const std::string& name, engine::Transform* parent,
                                                  engine::Vector3 at,
                                                  std::shared_ptr<engine::world::Sprite> sprite, int order) {
    auto* r = Child(name, parent, at)->AddComponent<engine::world::SpriteRenderer>();
    r->SetSprite(std::move(sprite));
    // The sorting order is explicit in each helper that draws, so the caller decides how
    // overlapping parts stack.
    r->SetSortingOrder(order);
    return r;
}

engine::world::WorldText* WorldParts::Label(const std::string& name, engine::Transform* parent,
                                            engine::Vector3 at, int size, engine::Color color, int order) {
    auto* t = Child(name, parent, at)->AddComponent<engine::world::WorldText>();
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetBold(true);
    t->SetSortingOrder(order);
    return t;
}

engine::world::ParticleEffect* WorldParts::Burst(const std::string& name, engine::Transform* parent,
                                                 engine::Color color, float duration, int order) {
    // No position is passed, so the effect sits at the parent's origin through Child's default.
    auto* e = Child(name, parent)->AddComponent<engine::world::ParticleEffect>();
    e->SetColor(color);
    e->SetPlayOnEnable(false);
    e->SetDuration(duration);
    e->SetSortingOrder(order);
    return e;
}

} // namespace game::battle
