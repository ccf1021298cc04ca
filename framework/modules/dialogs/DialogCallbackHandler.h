#pragma once

#include <any>
#include <functional>
#include <memory>

namespace framework::modules::dialogs {

// What a caller of Show hears about the dialog: the end of its show and of its next hide. One
// callback of each kind; setting one replaces the earlier, and calls chain.
class DialogCallbackHandler : public std::enable_shared_from_this<DialogCallbackHandler> {
public:
    using Callback = std::function<void(const std::any& data)>;

    Callback onShow;
    Callback onHide;

    DialogCallbackHandler& AddEventOnShow(Callback callback) {
        onShow = std::move(callback);
        return *this;
    }
    DialogCallbackHandler& AddEventOnHide(Callback callback) {
        onHide = std::move(callback);
        return *this;
    }
};

} // namespace framework::modules::dialogs
