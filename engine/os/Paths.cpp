/*
 * Works out the client's folders, takes paths apart and joins them, and turns arbitrary text into
 * file names and back. Each folder lookup tries its override first, then falls through to the
 * environment or a built-in default; nothing is cached, so a changed setting shows at the next
 * call. The overrides share one mutex, while the text functions touch no shared state.
 * EncodeFileName and DecodeFileName must agree on KeepsLiteral, or names already on disk stop
 * decoding.
 */
#include "engine/os/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <pwd.h>
#include <unistd.h>
#include <vector>

#include <sodium.h>

namespace engine::os {
namespace {

struct Overrides {
    std::mutex mutex;
    std::string dataDir;
    std::string contentDir;
    std::string desktopDir;
};

// Allocated once and never freed, so the folders can still be asked for while other static objects
// are destroyed at exit.
Overrides& GetOverrides() {
    static Overrides* overrides = new Overrides();
    return *overrides;
}

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string HomeDir() {
    std::string home = Env("HOME");
    if (!home.empty()) {
        return home;
    }
    // The strings of the entry point into this buffer, so it must live until pw_dir has been
    // copied into the result.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* result = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result &&
        result->pw_dir) {
        return result->pw_dir;
    }
    return ".";
}

std::string ConfigDir() {
    std::string config = Env("XDG_CONFIG_HOME");
    return !config.empty() && config[0] == '/' ? config : Paths::Join(HomeDir(), ".config");
}

// The XDG_DESKTOP_DIR line of user-dirs.dirs: XDG_DESKTOP_DIR="$HOME/Desktop" or an absolute path.
std::string DesktopFromUserDirs() {
    std::ifstream in(Paths::Join(ConfigDir(), "user-dirs.dirs"));
    std::string line;
    const std::string key = "XDG_DESKTOP_DIR=";
    while (std::getline(in, line)) {
        // Only a line starting with the key counts, which passes over comment lines beginning with
        // "#".
        if (line.rfind(key, 0) != 0) {
            continue;
        }
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        if (value.rfind("$HOME", 0) == 0) {
            // Drops the five characters of "$HOME": with home "/h", "$HOME/Desktop" gives
            // "/h/Desktop".
            value = HomeDir() + value.substr(5);
        }
        // A relative value is passed over and the search goes on; without a usable line the result
        // is empty and DesktopDir takes its own default.
        if (!value.empty() && value[0] == '/') {
            return value;
        }
    }
    return {};
}

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

size_t LastSeparator(std::string_view path) {
    return path.find_last_of("/\\");
}

// A dot in first place is escaped, so an encoded name is never hidden, "." or "..".
bool KeepsLiteral(unsigned char c, bool first) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || (c == '.' && !first);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1; // EncodeFileName writes upper-case hex only, so one spelling per name
}

constexpr size_t MaxFileName = 255;
// Encoded names stay well below the file-name limit so callers can add an extension.
constexpr size_t MaxEncoded = 200;
// A hashed name has at most 160 + 1 + 16 = 177 bytes, within MaxEncoded.
constexpr size_t HashedPrefix = 160;

} // namespace

std::string Paths::DataDir() {
    Overrides& o = GetOverrides();
    {
        std::lock_guard lock(o.mutex);
        if (!o.dataDir.empty()) {
            return o.dataDir;
        }
    }
    std::string xdg = Env("XDG_DATA_HOME");
    // The XDG rules say relative values are to be ignored.
    std::string base = !xdg.empty() && xdg[0] == '/' ? xdg : Join({HomeDir(), ".local", "share"});
    return Join(base, "menagerie");
}

void Paths::SetDataDir(std::string folder) {
    Overrides& o = GetOverrides();
    std::lock_guard lock(o.mutex);
    o.dataDir = std::move(folder);
}

bool Paths::EnsureDataDir() {
    std::error_code error;
    // The return value is not used, since it is also false when the folder already exists; the
    // check below decides.
    std::filesystem::create_directories(DataDir(), error);
    return std::filesystem::is_directory(DataDir(), error);
}

std::string Paths::ContentDir() {
    Overrides& o = GetOverrides();
    std::lock_guard lock(o.mutex);
    if (!o.contentDir.empty()) {
        return o.contentDir;
    }
#ifdef MENAGERIE_SOURCE_DIR
    return MENAGERIE_SOURCE_DIR "/assets";
#else
    return "assets";
#endif
}

void Paths::SetContentDir(std::string folder) {
    Overrides& o = GetOverrides();
    std::lock_guard lock(o.mutex);
    o.contentDir = std::move(folder);
}

std::string Paths::DesktopDir() {
    Overrides& o = GetOverrides();
    {
        std::lock_guard lock(o.mutex);
        if (!o.desktopDir.empty()) {
            return o.desktopDir;
        }
    }
    std::string env = Env("XDG_DESKTOP_DIR");
    if (!env.empty() && env[0] == '/') {
        return env;
    }
    std::string fromFile = DesktopFromUserDirs();
    return fromFile.empty() ? Join(HomeDir(), "Desktop") : fromFile;
}

void Paths::SetDesktopDir(std::string folder) {
    Overrides& o = GetOverrides();
    std::lock_guard lock(o.mutex);
    o.desktopDir = std::move(folder);
}

std::string Paths::Join(std::string_view a, std::string_view b) {
    return Join({a, b});
}

std::string Paths::Join(std::initializer_list<std::string_view> parts) {
    std::string result;
    for (std::string_view part : parts) {
        // Only parts after the first lose their leading separators, so an absolute first part
        // stays absolute: "/a/" and "/b" give "/a/b".
        if (!result.empty()) {
            while (!part.empty() && IsSeparator(part.front())) {
                part.remove_prefix(1);
            }
        }
        if (part.empty()) {
            continue;
        }
        if (!result.empty() && !IsSeparator(result.back())) {
            result += '/';
        }
        result += part;
    }
    return result;
}

std::string Paths::FileName(std::string_view path) {
    size_t cut = LastSeparator(path);
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

std::string Paths::ParentDir(std::string_view path) {
    size_t cut = LastSeparator(path);
    if (cut == std::string_view::npos) {
        return {};
    }
    // The root keeps its separator: the parent of "/x" is "/", that of "a/b" is "a".
    return std::string(cut == 0 ? path.substr(0, 1) : path.substr(0, cut));
}

std::string Paths::Stem(std::string_view path) {
    std::string name = FileName(path);
    size_t dot = name.find_last_of('.');
    // A dot in first place starts no extension: ".rc" is all stem, while "a.tar.gz" splits into
    // "a.tar" and ".gz".
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string Paths::Extension(std::string_view path) {
    std::string name = FileName(path);
    size_t dot = name.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? std::string() : name.substr(dot);
}

bool Paths::IsPlainFileName(std::string_view name) {
    if (name.empty() || name.size() > MaxFileName || name == "." || name == "..") {
        return false;
    }
    // The length is given because a plain literal would end at its NUL and leave it out of the
    // search.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string Paths::EncodeFileName(std::string_view text) {
    if (text.empty()) {
        // A lone "%" cannot come from other text, as an escape has three characters.
        return "%";
    }
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // "Ab.c" becomes "%41b.c" and ".b" becomes "%2Eb".
        if (KeepsLiteral(c, i == 0)) {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += hex[c >> 4];
            encoded += hex[c & 0x0F];
        }
    }
    if (encoded.size() <= MaxEncoded) {
        return encoded;
    }
    // The hash covers the whole text, so long texts that share their first 160 bytes still get
    // different names.
    unsigned char digest[8];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(text.data()),
                       text.size(), nullptr, 0);
    // An escape starting at 159 or 158 would run past the cut, so the prefix shrinks to 159 or 158
    // bytes; one starting at 157 just fits.
    size_t cut = HashedPrefix;
    // Do not split an escape in two.
    if (encoded[cut - 1] == '%') {
        cut -= 1;
    } else if (encoded[cut - 2] == '%') {
        cut -= 2;
    }
    static constexpr char lowerHex[] = "0123456789abcdef";
    std::string hashed = encoded.substr(0, cut) + "~";
    for (unsigned char b : digest) {
        hashed += lowerHex[b >> 4];
        hashed += lowerHex[b & 0x0F];
    }
    return hashed;
}

std::optional<std::string> Paths::DecodeFileName(std::string_view name) {
    if (name == "%") {
        return std::string();
    }
    std::string text;
    for (size_t i = 0; i < name.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (c == '%') {
            // Both digits must exist: "a%2" ends one short and is refused.
            if (i + 2 >= name.size()) {
                return std::nullopt;
            }
            int hi = HexValue(name[i + 1]);
            int lo = HexValue(name[i + 2]);
            if (hi < 0 || lo < 0) {
                return std::nullopt;
            }
            unsigned char decoded = static_cast<unsigned char>(hi << 4 | lo);
            // "%61" is refused because "a" is written plainly, which leaves one spelling per text;
            // "%2E" is accepted only at the start.
            if (KeepsLiteral(decoded, i == 0)) {
                return std::nullopt; // not how the encoder writes it
            }
            text += static_cast<char>(decoded);
            i += 2;
        } else if (KeepsLiteral(c, i == 0)) {
            text += static_cast<char>(c);
        } else {
            return std::nullopt; // "~" marks a hashed name; anything else was not encoded here
        }
    }
    return text;
}

} // namespace engine::os
