#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine::os {

// Where the client's files live. Folders are UTF-8 text with "/" separators. Thread-safe.
class Paths {
public:
    // The per-user writable folder: the override, else $XDG_DATA_HOME/menagerie, else
    // ~/.local/share/menagerie. It is not created here (see EnsureDataDir).
    static std::string DataDir();
    // An empty folder restores the default. Used by --data-dir and by tests.
    static void SetDataDir(std::string folder);
    // Creates the data folder when missing; false when that fails.
    static bool EnsureDataDir();

    // The read-only content folder (assets/), MENAGERIE_SOURCE_DIR "/assets" unless overridden.
    static std::string ContentDir();
    static void SetContentDir(std::string folder);

    // The user's desktop: the override, else $XDG_DESKTOP_DIR or the XDG user-dirs entry, else ~/Desktop.
    static std::string DesktopDir();
    static void SetDesktopDir(std::string folder);

    // Joins with a single "/" between parts; empty parts are skipped. Leading separators of later
    // parts are dropped, so a later part never replaces the path built so far.
    static std::string Join(std::string_view a, std::string_view b);
    static std::string Join(std::initializer_list<std::string_view> parts);

    // The part after the last separator, the part before it ("" when none), and the file name
    // without its last extension.
    static std::string FileName(std::string_view path);
    static std::string ParentDir(std::string_view path);
    static std::string Stem(std::string_view path);
    // The last extension with its dot (".json"), or "".
    static std::string Extension(std::string_view path);

    // A single path component that stays inside its folder: not empty, not "." or "..", no "/",
    // "\\" or NUL, at most 255 bytes.
    static bool IsPlainFileName(std::string_view name);

    // Makes any text (a server-sent id, a profile name) a plain file name. The encoding is reversible
    // so a folder listing can be mapped back to ids: lower-case ASCII letters, digits, '-', '_' and
    // non-leading '.' stay; every other byte, upper-case letters included (so names cannot collide on
    // case-insensitive file systems), becomes "%XX"; the empty text becomes "%". Results are at most
    // 200 bytes, leaving room for an extension: longer ones keep a 160-byte prefix and add "~" and a
    // 16-digit hash, still unique in practice but no longer reversible.
    static std::string EncodeFileName(std::string_view text);
    // The text that EncodeFileName made; none for hashed or malformed names.
    static std::optional<std::string> DecodeFileName(std::string_view name);
};

} // namespace engine::os
