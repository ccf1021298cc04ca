#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Type.h"

namespace game::ui {

// Base of every screen. A screen is found and opened by its view name; it refills itself each time it
// becomes active (Initialize) and subscribes once per screen object (AddListener).
class ViewBase : public engine::Component {
public:
    const std::string& ViewName() const { return _viewName; }
    void SetViewName(std::string viewName) { _viewName = std::move(viewName); }

    virtual void PreInitialize(const std::string& previousViewName) {}
    // Fills the screen; the base's result is not used.
    virtual bool Initialize() { return true; }
    // Activates the screen's object.
    virtual void Show();
    // Deactivates the screen's object.
    virtual void Close();
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    virtual void AddListener() {}
    virtual void RemoveListener() {}

    void Reflect(engine::Visitor& visitor) override;

private:
    std::string _viewName;
};

MENAGERIE_TYPE(ViewBase, "game::ui::ViewBase", engine::Component)

} // namespace game::ui
