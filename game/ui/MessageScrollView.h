/*
 * Declares the link between the mail data and the list view that displays it.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/ListView.h"
#include "game/net/Models/MessageModel.h"
#include "game/net/WireTypes.h"

namespace game::ui {

class MailCenterViewController;

// The mail list, in the server's order.
class MessageScrollView : public engine::Component {
public:
    // Must match the template name known to the list view, whose items need a MessageListViewItem.
    static constexpr const char* ItemTemplate = "message_item_template";

    void SetData(game::net::ModelList<game::net::Models::MessageModel> messages);
    // Does nothing, which leaves the order as received; SetData calls it before counting the
    // mails.
    void SortData() {}
    engine::ui::ListItem* OnGetItemByIndex(engine::ui::ListView& view, int index);

    // Scene set-up.
    void SetParts(engine::ui::ListView* view, MailCenterViewController* manager);
    engine::ui::ListView* ListView() const { return _mainListView.Get(); }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::ui::ListView> _mainListView;
    engine::Ref<MailCenterViewController> _manager;
    // Read whenever the view asks for a row, so it has to stay in step with the count given to the
    // view.
    game::net::ModelList<game::net::Models::MessageModel> _lstDatas;
};

MENAGERIE_TYPE(MessageScrollView, "game::ui::MessageScrollView", engine::Component)

} // namespace game::ui
