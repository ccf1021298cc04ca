/*
 * Ties the component life cycle to a screen's own hooks: activation runs Initialize, the start
 * runs AddListener and destruction runs RemoveListener, so closing a screen keeps its listeners.
 */
#include "game/ui/ViewBase.h"

#include "engine/core/GameObject.h"

namespace game::ui {

void ViewBase::Show() {
    GetGameObject()->SetActive(true);
}

void ViewBase::Close() {
    GetGameObject()->SetActive(false);
}

void ViewBase::OnEnable() {
    Initialize();
}

void ViewBase::Start() {
    AddListener();
}

void ViewBase::OnDestroy() {
    RemoveListener();
}

void ViewBase::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_viewName", _viewName);
}

} // namespace game::ui
