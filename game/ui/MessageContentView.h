/*
 * Declares the panel part that shows one opened mail, refilled by each SetData call.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/Text.h"
#include "game/net/Models/MessageModel.h"

namespace game::ui {

// The opened mail: title, body and sending date.
class MessageContentView : public engine::Component {
public:
    // Copies the texts out and keeps no hold on the message, so later changes to it need another
    // call.
    void SetData(const game::net::Models::MessageModel& message);
    // Forwards to MailDate just as the list row does, so a date reads the same in both places.
    static std::string ParseToFormatDate(const std::string& text);

    // Scene set-up.
    void SetParts(engine::ui::Text* title, engine::ui::Text* description, engine::ui::Text* sentDate);
    engine::ui::Text* TitleText() const { return _titleTxt.Get(); }
    engine::ui::Text* BodyText() const { return _desTxt.Get(); }
    engine::ui::Text* DateText() const { return _sentDate.Get(); }

    void Reflect(engine::Visitor& visitor) override;

private:
    // Empty until SetParts or reflection fills them, so the getters can return null.
    engine::Ref<engine::ui::Text> _titleTxt;
    engine::Ref<engine::ui::Text> _desTxt;
    engine::Ref<engine::ui::Text> _sentDate;
};

MENAGERIE_TYPE(MessageContentView, "game::ui::MessageContentView", engine::Component)

} // namespace game::ui
