/*
 * Writes a mail's title, body and formatted date into the three labels given by SetParts, which
 * must come before SetData; a label that is not set is skipped.
 */
#include "game/ui/MessageContentView.h"

#include "game/ui/MailDate.h"

namespace game::ui {

void MessageContentView::SetParts(engine::ui::Text* title, engine::ui::Text* description,
                                  engine::ui::Text* sentDate) {
    _titleTxt = title;
    _desTxt = description;
    _sentDate = sentDate;
}

std::string MessageContentView::ParseToFormatDate(const std::string& text) {
    return MailDate::ParseToFormatDate(text);
}

void MessageContentView::SetData(const game::net::Models::MessageModel& message) {
    if (_titleTxt) {
        // A missing field becomes empty text, so the label does not go on showing the previous
        // mail's words.
        _titleTxt->SetText(message.title.value_or(""));
    }
    if (_desTxt) {
        _desTxt->SetText(message.message.value_or(""));
    }
    if (_sentDate) {
        _sentDate->SetText(ParseToFormatDate(message.sentDateString.value_or("")));
    }
}

void MessageContentView::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_titleTxt", _titleTxt);
    visitor.Field("_desTxt", _desTxt);
    visitor.Field("_sentDate", _sentDate);
}

} // namespace game::ui
