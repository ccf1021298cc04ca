#pragma once

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A multicast event. Handlers run in subscription order over a snapshot, so a handler may
// unsubscribe itself (or others) while it runs; a handler removed during the call still runs.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = int;

    Token Subscribe(Handler handler) {
        Token token = ++_nextToken;
        _entries.push_back(std::make_shared<Entry>(Entry{token, nullptr, nullptr, std::move(handler)}));
        return token;
    }
    // Subscribes a member function, so it can be removed by (object, member) like a delegate.
    template <class C> Token Subscribe(C* object, void (C::*method)(Args...)) {
        Token token = ++_nextToken;
        auto key = MemberKey(method);
        _entries.push_back(std::make_shared<Entry>(
            Entry{token, object, key, [object, method](Args... args) { (object->*method)(args...); }}));
        return token;
    }
    void Unsubscribe(Token token) {
        std::erase_if(_entries, [token](const auto& e) { return e->token == token; });
    }
    // Removes the most recent subscription of this (object, member), as delegates do.
    template <class C> void Unsubscribe(C* object, void (C::*method)(Args...)) {
        auto key = MemberKey(method);
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
            if ((*it)->object == object && (*it)->member && *(*it)->member == *key) {
                _entries.erase(std::next(it).base());
                return;
            }
        }
    }
    void UnsubscribeAll() { _entries.clear(); }
    bool HasSubscribers() const { return !_entries.empty(); }
    size_t SubscriberCount() const { return _entries.size(); }

    void Invoke(Args... args) const {
        auto snapshot = _entries;
        for (auto& e : snapshot) {
            e->handler(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        Token token;
        const void* object;
        std::shared_ptr<std::vector<unsigned char>> member;
        Handler handler;
    };
    template <class M> static std::shared_ptr<std::vector<unsigned char>> MemberKey(M method) {
        auto bytes = std::make_shared<std::vector<unsigned char>>(sizeof(M));
        std::memcpy(bytes->data(), &method, sizeof(M));
        return bytes;
    }
    std::vector<std::shared_ptr<Entry>> _entries;
    Token _nextToken = 0;
};

} // namespace engine
