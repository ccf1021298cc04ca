/*
 * Collects the typed note and the encoded last fight, joins them into one text, wraps that text as
 * a serialized string record and writes the bytes in one go. OnSubmitLog drives the whole path and
 * stops early in a build that is not a developer one. The status text is hidden on enable, shown
 * after a successful write and hidden again by a timed call.
 */
#include "game/battle/BattleDevHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/os/File.h"
#include "engine/os/Paths.h"
#include "game/battle/BattleManager.h"
#include "game/net/WireCodec.h"

namespace game::battle {

namespace {

#ifdef NDEBUG
bool g_developerBuild = false;
#else
bool g_developerBuild = true;
#endif

// Writes the low byte first, so 1 becomes 01 00 00 00 and -1 becomes FF FF FF FF. The unsigned
// copy keeps the right shift free of sign extension.
void PutInt32(std::vector<uint8_t>& out, int32_t value) {
    auto u = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(u >> (8 * i)));
    }
}

} // namespace

bool BattleDevHelper::IsDeveloperBuild() {
    return g_developerBuild;
}

void BattleDevHelper::SetDeveloperBuild(bool on) {
    g_developerBuild = on;
}

std::string BattleDevHelper::BuildReport(const std::string& note, const std::string& fightJson) {
    return "Battle round error \n" + std::string("Message: ") + note + "\n" + "FightRoundData: " + fightJson +
           "\n";
}

std::vector<uint8_t> BattleDevHelper::EncodeStringRecord(const std::string& text) {
    std::vector<uint8_t> out;
    out.push_back(0x00); // serialization header: root 1, header -1, version 1.0
    PutInt32(out, 1);
    PutInt32(out, -1);
    PutInt32(out, 1);
    PutInt32(out, 0);
    out.push_back(0x06); // a string object, id 1, its UTF-8 bytes after a 7-bit length
    PutInt32(out, 1);
    auto length = static_cast<uint32_t>(text.size());
    // Seven bits go out per byte, lowest first, and the high bit says that more follow. A length
    // of 300 gives AC 02: 300 & 0x7F is 2C, marked to AC, and 300 >> 7 is 2. The check at the end
    // lets an empty text still write its single 0 byte.
    do {
        uint8_t byte = length & 0x7F;
        length >>= 7;
        out.push_back(length ? static_cast<uint8_t>(byte | 0x80) : byte);
    } while (length);
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0x0B); // message end
    return out;
}

void BattleDevHelper::Awake() {
    BindInvoke("HideStatus", &BattleDevHelper::HideStatus);
}

void BattleDevHelper::OnEnable() {
    HideStatus();
}

void BattleDevHelper::HideStatus() {
    if (auto* text = _statusAlertTxt.Get()) {
        text->GetGameObject()->SetActive(false);
    }
}

void BattleDevHelper::OnSubmitLog() {
    if (!IsDeveloperBuild()) {
        engine::Log::Warning("The fight error report is only written by developer builds");
        return;
    }
    std::string note = _messageNote ? _messageNote->GetText() : std::string();
    // Stays "null" when there is no battle controller or it has not been given a fight, so the
    // note can still be reported alone.
    std::string fight = "null";
    if (BattleManager* battle = BattleManager::Instance(); battle && battle->LastFightData()) {
        fight = game::net::WireCodec::Encode(*battle->LastFightData());
    }
    std::vector<uint8_t> bytes = EncodeStringRecord(BuildReport(note, fight));
    std::string folder = engine::os::Paths::DesktopDir();
    std::string path = engine::os::Paths::Join(folder, FileName);
    std::string error;
    if (!engine::os::File::CreateDirectories(folder) || !engine::os::File::WriteAtomic(path, bytes, &error)) {
        engine::Log::Error("Could not write the fight error report to " + path + ": " + error);
        return;
    }
    if (auto* text = _statusAlertTxt.Get()) {
        text->SetText("Sẽ fix nhanh nhất có thể!");
        text->GetGameObject()->SetActive(true);
        // Drops the timer of an earlier submit, which would otherwise hide the new message before
        // its full StatusSeconds.
        CancelInvoke("HideStatus");
        Invoke("HideStatus", StatusSeconds);
    }
}

void BattleDevHelper::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_messageNote", _messageNote);
    visitor.Field("_statusAlertTxt", _statusAlertTxt);
}

} // namespace game::battle
