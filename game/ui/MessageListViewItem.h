/*
 * Holds one mail together with the parts that display it. Parts are set once, while the manager
 * and the message are given anew each time MessageScrollView provides the row, so nothing about
 * the previous mail may be relied on after SetData.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListItem.h"
#include "engine/ui/Text.h"
#include "engine/world/Sprite.h"
#include "game/net/Models/MessageModel.h"

namespace game::ui {

class MailCenterViewController;

// One mail of the list: read or unread mark, title, the start of the body and the sending date. A tap marks
// it read on this device and opens it.
class MessageListViewItem : public engine::ui::ListItem, public engine::ui::IPointerClickHandler {
public:
    void SetData(std::shared_ptr<game::net::Models::MessageModel> message);
    // Reads the preferences again and updates both the flag and the icon; call it after the stored
    // mark changes.
    void CheckMessageStatus();
    std::string GetMessageKey() const;
    void SetReadStatus();
    void OnClick();
    // Same as a tap, so it also marks the mail read.
    void ShowMessageContent() { OnClick(); }
    static std::string ParseToFormatDate(const std::string& text);
    // The state found by the last CheckMessageStatus, not a fresh look at the preferences.
    bool IsRead() const { return _isRead; }
    const std::shared_ptr<game::net::Models::MessageModel>& Model() const { return _messageModel; }

    void OnPointerClick(engine::ui::PointerEventData& e) override;

    // Scene set-up.
    void SetParts(engine::ui::Image* statusImg, engine::ui::Text* title, engine::ui::Text* shortDes,
                  engine::ui::Text* sentDate, std::shared_ptr<engine::world::Sprite> readSprite,
                  std::shared_ptr<engine::world::Sprite> unReadSprite);
    // Without a manager a tap still marks the mail read but opens nothing.
    void SetManager(MailCenterViewController* manager) { _manager = manager; }
    engine::ui::Image* StatusImage() const { return _statusImg.Get(); }
    engine::ui::Text* DateText() const { return _sentDate.Get(); }
    const std::shared_ptr<engine::world::Sprite>& ReadSprite() const { return _readSprite; }
    const std::shared_ptr<engine::world::Sprite>& UnReadSprite() const { return _unReadSprite; }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::ui::Image> _statusImg;
    engine::Ref<engine::ui::Text> _titleTxt;
    engine::Ref<engine::ui::Text> _shortDesTxt;
    engine::Ref<engine::ui::Text> _sentDate;
    // Shared ownership keeps both sprites alive while the row may still switch between them.
    std::shared_ptr<engine::world::Sprite> _readSprite;
    std::shared_ptr<engine::world::Sprite> _unReadSprite;
    engine::Ref<MailCenterViewController> _manager;
    // The same object the list holds, not a copy; null until SetData.
    std::shared_ptr<game::net::Models::MessageModel> _messageModel;
    bool _isRead = false;
};

MENAGERIE_TYPE(MessageListViewItem, "game::ui::MessageListViewItem", engine::ui::ListItem)

} // namespace game::ui
