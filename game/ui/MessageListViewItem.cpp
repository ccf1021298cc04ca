/*
 * Fills a list row from one mail and keeps its read mark in the device's preferences. SetData
 * binds the message, looks up its mark and writes the labels; a tap stores the mark, refreshes the
 * icon and passes the message to the mail center. Because the mark is stored by message id and not
 * in the row, a row can be refilled with another mail and still show the right state.
 */
#include "game/ui/MessageListViewItem.h"

#include "engine/os/Preferences.h"
#include "game/ui/GameConstant.h"
#include "game/ui/MailCenterViewController.h"
#include "game/ui/MailDate.h"

namespace game::ui {

void MessageListViewItem::SetParts(engine::ui::Image* statusImg, engine::ui::Text* title,
                                   engine::ui::Text* shortDes, engine::ui::Text* sentDate,
                                   std::shared_ptr<engine::world::Sprite> readSprite,
                                   std::shared_ptr<engine::world::Sprite> unReadSprite) {
    _statusImg = statusImg;
    _titleTxt = title;
    _shortDesTxt = shortDes;
    _sentDate = sentDate;
    _readSprite = std::move(readSprite);
    _unReadSprite = std::move(unReadSprite);
}

std::string MessageListViewItem::ParseToFormatDate(const std::string& text) {
    return MailDate::ParseToFormatDate(text);
}

void MessageListViewItem::SetData(std::shared_ptr<game::net::Models::MessageModel> message) {
    // A null message is stored too: the labels stay as they were, and a later tap does nothing.
    _messageModel = std::move(message);
    if (!_messageModel) {
        return;
    }
    CheckMessageStatus();
    if (_titleTxt) {
        _titleTxt->SetText(_messageModel->title.value_or(""));
    }
    if (_shortDesTxt) {
        _shortDesTxt->SetText(_messageModel->message.value_or(""));
    }
    if (_sentDate) {
        _sentDate->SetText(ParseToFormatDate(_messageModel->sentDateString.value_or("")));
    }
}

std::string MessageListViewItem::GetMessageKey() const {
    // For the id "42" the key is the MAIL_CENTER_MSG text followed by 42. Changing that prefix
    // would make mails already read look unread.
    return GameConstant::MAIL_CENTER_MSG + (_messageModel ? _messageModel->id.value_or("") : "");
}

void MessageListViewItem::CheckMessageStatus() {
    // Only the key's presence counts; the stored value is not looked at.
    _isRead = engine::os::Preferences::HasKey(GetMessageKey());
    if (_statusImg) {
        _statusImg->SetSprite(_isRead ? _readSprite : _unReadSprite);
    }
}

void MessageListViewItem::SetReadStatus() {
    if (!engine::os::Preferences::HasKey(GetMessageKey())) {
        engine::os::Preferences::SetString(GetMessageKey(), "Read");
    }
}

void MessageListViewItem::OnClick() {
    if (!_messageModel) {
        return;
    }
    // The mark is stored before the status is checked, or the icon would stay unread until the
    // row's next SetData.
    SetReadStatus();
    CheckMessageStatus();
    if (MailCenterViewController* manager = _manager.Get()) {
        manager->ShowMessageContent(*_messageModel);
    }
}

void MessageListViewItem::OnPointerClick(engine::ui::PointerEventData&) {
    OnClick();
}

// The message and its read flag are left out; SetData supplies both.
void MessageListViewItem::Reflect(engine::Visitor& visitor) {
    ListItem::Reflect(visitor);
    visitor.Field("_statusImg", _statusImg);
    visitor.Field("_titleTxt", _titleTxt);
    visitor.Field("_shortDesTxt", _shortDesTxt);
    visitor.Field("_sentDate", _sentDate);
    visitor.Field("_readSprite", _readSprite);
    visitor.Field("_unReadSprite", _unReadSprite);
    visitor.Field("_manager", _manager);
}

} // namespace game::ui
