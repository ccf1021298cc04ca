#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace game::battle {

// A developer button's report of a fight that played wrong: the note typed in and the last fight, written to
// "tamblet_error.txt" on the desktop. Only developer builds write it.
class BattleDevHelper : public engine::Component {
public:
    static constexpr const char* FileName = "tamblet_error.txt";
    static constexpr float StatusSeconds = 3;

    void OnSubmitLog();

    // Developer builds are the builds without NDEBUG; tests switch it on.
    static bool IsDeveloperBuild();
    static void SetDeveloperBuild(bool on);

    // The report text.
    static std::string BuildReport(const std::string& note, const std::string& fightJson);
    // One string as a whole binary-serialized stream (header, string record, end), as the report's
    // readers expect it.
    static std::vector<uint8_t> EncodeStringRecord(const std::string& text);

    void SetParts(engine::ui::InputField* messageNote, engine::ui::Text* statusAlertTxt) {
        _messageNote = messageNote;
        _statusAlertTxt = statusAlertTxt;
    }

    void Awake() override;
    void OnEnable() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    void HideStatus();

    engine::Ref<engine::ui::InputField> _messageNote;
    engine::Ref<engine::ui::Text> _statusAlertTxt;
};

MENAGERIE_TYPE(BattleDevHelper, "game::battle::BattleDevHelper", engine::Component)

} // namespace game::battle
