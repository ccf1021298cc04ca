#pragma once

#include <string_view>

#include "game/net/WireTypes.h"

namespace game::net {

// The stored form of a login credential: authenticated encryption under a key that lives only in the
// platform's secure key store, bound to the credential's field name. Absent and empty values stay as they
// are. Nothing here logs a value.
class CredentialProtector {
public:
    static constexpr const char* KeyAlias = "session-credentials";

    // The protected text; the empty text when the key store cannot give a key (never the plain value).
    static Text Protect(const Text& plain, std::string_view field);
    // The plain text of a protected value; a value without the protected form's prefix is plain text from
    // before the protection and is taken as it is. A value that cannot be opened (no key, another key,
    // damaged) reads as the empty text, so the next anonymous login registers the device again.
    static Text Reveal(const Text& stored, std::string_view field);
};

} // namespace game::net
