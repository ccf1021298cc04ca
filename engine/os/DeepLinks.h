#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine::os {

// The platform's deep-link event: addresses the app is opened with. They come from "--deeplink URL" at
// start-up and, for a client that is already running, from a local socket to which a second launch with
// "--deeplink" forwards its address. Handlers run on the main thread. A link that arrives while nobody
// listens is kept (the latest one) and handed to the next subscriber in a later tick, so the start-up link is
// not lost before the game has subscribed.
//
// The socket is a Unix-domain socket in a folder only this user can reach; the listener also checks that the
// peer runs as the same user, reads at most MaxLinkLength bytes and drops texts with control characters.
// Senders are served side by side: one that has not sent its whole link within two seconds is cut off
// without holding up the others.
class DeepLinks {
public:
    using Handler = std::function<void(const std::string& link)>;
    static constexpr std::size_t MaxLinkLength = 4096;
    static constexpr const char* SocketFileName = "deeplink.sock";

    static int Subscribe(Handler handler);
    static void Unsubscribe(int token);
    static bool HasSubscribers();

    // Raises the event now (main thread), or keeps the link when nobody listens. Tests inject links here.
    static void Deliver(const std::string& link);
    // Same from any thread: the delivery runs in the main thread's next transfer phase.
    static void Post(const std::string& link);
    // The kept link, if any (and forgets it).
    static std::string TakePending();

    // The socket path: in the data folder, or in $XDG_RUNTIME_DIR when the data folder's path is too long
    // for a socket address.
    static std::string DefaultSocketPath();
    // Listens on the socket on a background thread; false when another running client already listens there
    // or the socket cannot be made. A socket file left behind by a client that crashed is replaced.
    static bool StartListening(const std::string& socketPath);
    static void StopListening();
    static bool IsListening();
    // Sends the link to the client listening on the socket; true when it confirmed the receipt.
    static bool Forward(const std::string& socketPath, const std::string& link);

    // Start-up with "--deeplink URL" (an empty link when there was none): hands the link to a client that is
    // already running and returns true (this launch then exits); otherwise keeps the link for this client,
    // starts listening on `socketPath` (DefaultSocketPath() when empty) and returns false.
    static bool ForwardOrListen(const std::string& link, const std::string& socketPath = "");

    // A link fit to hand on: not empty, at most MaxLinkLength bytes, no control characters.
    static bool IsAcceptable(std::string_view link);

    // Drops subscribers and the kept link, and stops listening.
    static void Reset();
};

} // namespace engine::os
