#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Type.h"

namespace game::ui {

// On a toggle: switching the toggle on makes `_language` the current language.
class LanguageChooseToggle : public engine::Component {
public:
    void SetLanguage(std::string language) { _language = std::move(language); }
    const std::string& Language() const { return _language; }

    void Awake() override;
    void OnDestroy() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    void OnToggleChanged(bool isOn);

    std::string _language;
    int _token = 0;
};

MENAGERIE_TYPE(LanguageChooseToggle, "game::ui::LanguageChooseToggle", engine::Component)

} // namespace game::ui
