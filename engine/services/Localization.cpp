/*
 * Loads one language's texts from a JSON file for lookup by key, and separately maps the device's
 * locale string to a SystemLanguage. One static State holds the folder, the language and the
 * table. SetLanguage reads the file at once, while SetFolder and Reset just mark the table as not
 * loaded, so the next Get or Has reads it. The device language is not applied to the current
 * language here; that is left to the caller.
 */
#include "engine/services/Localization.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine::services {
namespace {

struct Table {
    std::unordered_map<std::string, std::string> texts;
};

struct State {
    std::string folder;
    std::string language = Localization::DefaultLanguage;
    bool loaded = false;
    Table table;
};

State& S() {
    static State state;
    return state;
}

// Get returns a reference, so a missing key needs a string that outlives the call.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}

// Language names become file names: letters, digits, '-', '_' and inner dots only.
bool PlainName(const std::string& name) {
    // The name is joined into a path, so it must not leave the folder: "../x" fails here on its
    // first character, "a/b" on the slash and "a..b" on the last test.
    if (name.empty() || name.size() > 64 || name.front() == '.') {
        return false;
    }
    return std::all_of(name.begin(), name.end(),
                       [](char c) {
                           return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ||
                                  c == '.';
                       }) &&
           name.find("..") == std::string::npos;
}

bool Load(State& s) {
    // Set before anything can fail, so a missing or malformed file is not read and logged again on
    // every Get.
    s.loaded = true;
    // This ends the references Get has handed out, so callers must not keep them across a change
    // of language or folder.
    s.table.texts.clear();
    std::string path = Localization::Folder() + "/" + s.language + ".json";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Warning("No localization table for " + s.language + " at " + path);
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, malformed text gives a discarded value, which the is_object()
    // test rejects along with arrays and plain values.
    nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (!json.is_object()) {
        Log::Warning("Localization table " + path + " is not a JSON object");
        return false;
    }
    int skipped = 0;
    for (auto& [key, value] : json.items()) {
        if (value.is_string()) {
            s.table.texts.emplace(key, value.get<std::string>());
        } else {
            ++skipped;
        }
    }
    if (skipped > 0) {
        Log::Warning("Localization table " + path + ": " + std::to_string(skipped) +
                     " entries are not texts");
    }
    return true;
}

const Table& Current() {
    State& s = S();
    if (!s.loaded) {
        Load(s);
    }
    return s.table;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

} // namespace

std::string Localization::Folder() {
    const std::string& f = S().folder;
    return f.empty() ? std::string(MENAGERIE_SOURCE_DIR) + "/assets/localization" : f;
}

void Localization::SetFolder(std::string folder) {
    S().folder = std::move(folder);
    S().loaded = false;
}

const std::string& Localization::CurrentLanguage() {
    return S().language;
}

bool Localization::SetLanguage(const std::string& language) {
    if (!PlainName(language)) {
        Log::Warning("Not a language name: \"" + language + "\"");
        return false;
    }
    State& s = S();
    s.language = language;
    return Load(s);
}

const std::string& Localization::Get(std::string_view key) {
    const Table& t = Current();
    auto it = t.texts.find(std::string(key));
    return it == t.texts.end() ? Empty() : it->second;
}

// Unlike Get, this tells a key whose text is empty from a key that is missing.
bool Localization::Has(std::string_view key) {
    return Current().texts.count(std::string(key)) > 0;
}

std::string Localization::DeviceLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // Unset, empty, "C" and "POSIX" values are passed over: with LC_ALL=C and LANG=fr_FR.UTF-8
        // the result is "fr_FR.UTF-8".
        if (value && *value && std::string_view(value) != "C" && std::string_view(value) != "POSIX") {
            return value;
        }
    }
    if (const char* list = std::getenv("LANGUAGE"); list && *list) {
        std::string_view v(list);
        // LANGUAGE is a colon-separated list; without a colon find gives npos and substr takes the
        // whole text.
        return std::string(v.substr(0, v.find(':')));
    }
    return "";
}

SystemLanguage Localization::DeviceLanguage() {
    return ParseLocale(DeviceLocale());
}

// "zh_TW.UTF-8" is cut at the dot and lowered to "zh_tw", which splits into "zh" and "tw" and
// gives ChineseTraditional.
SystemLanguage Localization::ParseLocale(std::string_view locale) {
    // language[_-]territory-or-script[.codeset][@modifier]
    std::string l = Lower(locale.substr(0, locale.find_first_of(".@")));
    std::string lang = l.substr(0, l.find_first_of("_-"));
    // Plain "en" has no separator, and substr(3) on its two characters would throw.
    std::string rest = l.size() > lang.size() ? l.substr(lang.size() + 1) : "";
    if (lang == "zh") {
        // The script is searched for anywhere in the rest, but a territory must be all of it.
        // "zh-Hans-HK" leaves "hans-hk", which is not equal to "hk", so the script decides and the
        // result is ChineseSimplified.
        if (rest.find("hant") != std::string::npos || rest == "tw" || rest == "hk" || rest == "mo") {
            return SystemLanguage::ChineseTraditional;
        }
        if (rest.find("hans") != std::string::npos || rest == "cn" || rest == "sg") {
            return SystemLanguage::ChineseSimplified;
        }
        return SystemLanguage::Chinese;
    }
    static const std::unordered_map<std::string, SystemLanguage> codes = {
        {"en", SystemLanguage::English},  {"vi", SystemLanguage::Vietnamese},
        {"fr", SystemLanguage::French},   {"de", SystemLanguage::German},
        {"es", SystemLanguage::Spanish},  {"pt", SystemLanguage::Portuguese},
        {"it", SystemLanguage::Italian},  {"ru", SystemLanguage::Russian},
        {"ja", SystemLanguage::Japanese}, {"ko", SystemLanguage::Korean},
        {"th", SystemLanguage::Thai},     {"id", SystemLanguage::Indonesian},
        {"tr", SystemLanguage::Turkish},  {"ar", SystemLanguage::Arabic},
    };
    auto it = codes.find(lang);
    return it == codes.end() ? SystemLanguage::Unknown : it->second;
}

void Localization::Reset() {
    State& s = S();
    s.folder.clear();
    s.language = DefaultLanguage;
    s.loaded = false;
    s.table.texts.clear();
}

} // namespace engine::services
