// Files the client reads back from its data folder: the preference store and the save slots (the last
// profile's name, the global slot, a profile's slot and each of its records, the session's sealed
// credentials among them). The first byte picks the save format, the second which file the rest becomes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/os/Crypto.h"
#include "engine/os/KeyStore.h"
#include "engine/os/KeyStoreBackend.h"
#include "engine/os/MemoryKeyStore.h"
#include "engine/os/PreferenceStore.h"
#include "framework/core/IProfileData.h"
#include "framework/core/PersistentStorage.h"
#include "framework/core/SerializerReader.h"
#include "framework/core/SerializerWriter.h"
#include "game/net/CredentialProtector.h"
#include "game/net/PlayerModel.h"
#include "game/net/UserSaveData.h"

namespace fs = std::filesystem;
using framework::core::DataFormat;
using framework::core::IProfileData;
using framework::core::PersistentStorage;

namespace {

// Every byte 0x5A: seeds sealed with it open here.
const std::vector<uint8_t> FixedKey(engine::os::Crypto::KeySize, 0x5A);

// Filled once by LLVMFuzzerInitialize and then only read. The order of recordTypes decides which
// second byte stands for which record, and slotBytes is indexed by the format number.
struct Setup {
    std::string root;
    std::vector<engine::Type> recordTypes;
    std::string slotBytes[3]; // a profile slot that lists every record type, per format
};

// Points at the static inside LLVMFuzzerInitialize and stays null until that setup is filled, so
// WriteSeeds and the per-input function must run after it.
Setup* TheSetup = nullptr;

// Writer and reader get the same format, so a storage reads files in the format it writes.
std::shared_ptr<PersistentStorage> Storage(DataFormat format, const std::string& folder) {
    return std::make_shared<PersistentStorage>(std::make_shared<framework::core::SerializerWriter>(format),
                                               std::make_shared<framework::core::SerializerReader>(format),
                                               folder);
}

// The parent folders come first because opening a stream does not create them. The stream is a
// temporary, closed at the end of its statement, so the file can be read as soon as this returns.
void Write(const std::string& path, std::string_view bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::streamsize(bytes.size()));
}

// A file that cannot be opened gives an empty string, not an error.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The first save may differ from the input, so the comparison is between the first save and the
// save of a store loaded from it. The first save must succeed even for malformed input.
void PreferencesRoundTrip(const std::string& folder, std::string_view bytes) {
    std::string path = folder + "/preferences.json";
    Write(path, bytes);
    engine::os::PreferenceStore store(path);
    if (!store.Save()) {
        std::abort();
    }
    std::string first = ReadAll(path);
    engine::os::PreferenceStore again(path);
    again.Save();
    if (ReadAll(path) != first) {
        std::abort(); // what was read is written back unchanged
    }
}

// Puts the two selector bytes in front of the content, as LLVMFuzzerTestOneInput expects them.
// Name "global" with format 1 and which 3 gives global-1.seed, starting with bytes 1 and 3.
void WriteSeed(const std::string& folder, const std::string& name, int format, int which,
               std::string_view bytes) {
    // The braces make a string of these two characters; parentheses would mean a repeat count and
    // a character.
    std::string seed{static_cast<char>(format), static_cast<char>(which)};
    Write(folder + "/" + name + "-" + std::to_string(format) + ".seed", seed.append(bytes));
}

// With MENAGERIE_FUZZ_SEEDS=DIR set, the seed files are written to DIR (how seeds/saved_files was made):
// files as the client writes them, the session's credentials sealed.
void WriteSeeds(const std::string& folder) {
    Setup& setup = *TheSetup;
    std::string work = setup.root + "/seeds";
    {
        engine::os::PreferenceStore store(work + "/preferences.json");
        store.SetInt("CURRENT_ENERGY", 4);
        // The lowest int is written as a subtraction because 2147483648 does not fit an int
        // literal.
        store.SetInt("min", -2147483647 - 1);
        store.SetFloat("volume", 0.25f);
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.SetString("LAST_COOL_DOWN_START_TIME", "03/08/2026 14:05:09");
        store.SetString("", "\xC3\xBC \"quoted\"\n");
        WriteSeed(folder, "preferences", 0, 0, ReadAll(store.FilePath()));
    }
    // Key and label match those passed to Crypto::Open for selector 1, so this seed reaches the
    // successful path there.
    WriteSeed(folder, "sealed", 0, 1, *engine::os::Crypto::Seal("ls-access-2", FixedKey, "accessToken"));
    for (int f = 0; f < 3; ++f) {
        std::string at = work + "/storage" + std::to_string(f);
        auto storage = Storage(static_cast<DataFormat>(f), at);
        // The record files are read back under this name further down, so it is set before the
        // profile data is requested.
        storage->SetLastLoadedProfileName("alice");
        WriteSeed(folder, "database-info", f, 2, ReadAll(at + "/" + PersistentStorage::DatabaseInfoFileName));
        storage->GlobalData();
        storage->SaveGlobalData();
        WriteSeed(folder, "global", f, 3, ReadAll(storage->GetGlobalDataPath()));
        WriteSeed(folder, "profile-slot", f, 4, setup.slotBytes[f]);
        auto slot = storage->ProfileData();
        for (std::size_t k = 0; k < setup.recordTypes.size(); ++k) {
            engine::Type type = setup.recordTypes[k];
            auto record = std::shared_ptr<IProfileData>(dynamic_cast<IProfileData*>(type.Create()));
            // Only the session record is given sample values, so that its seed holds credentials;
            // the other records are saved as created.
            if (auto session = std::dynamic_pointer_cast<game::net::UserSaveData>(record)) {
                session->model = std::make_shared<game::net::PlayerModel>();
                session->model->playerName = std::string("Tester");
                session->model->anonymousKey = std::string("ls-anonymous-1");
                session->model->accessToken = std::string("ls-access-2");
                session->model->refreshToken = std::string("ls-refresh-3");
            }
            slot->SetData(type, record);
        }
        storage->SaveProfileData();
        // Runs after the save, which writes the files read here. Selector 5 + k mirrors the which
        // - 5 lookup in LLVMFuzzerTestOneInput, so both must change together.
        for (std::size_t k = 0; k < setup.recordTypes.size(); ++k) {
            std::string name = setup.recordTypes[k].ShortName();
            WriteSeed(folder, "record-" + name, f, static_cast<int>(5 + k),
                      ReadAll(storage->GetSingleProfileDataPathWithProfileName("alice", name)));
        }
    }
}

} // namespace

// The fuzzing engine calls this once before the first input. The key store is replaced before any
// storage is created, so that sealing and opening use FixedKey from memory.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    auto keys = std::make_shared<engine::os::MemoryKeyStore>();
    keys->Store(game::net::CredentialProtector::KeyAlias, FixedKey);
    engine::os::KeyStore::SetBackend(keys);

    static Setup setup;
    // mkdtemp overwrites the X characters in place, so the pattern has to be a writable string.
    std::string pattern = (fs::temp_directory_path() / "menagerie-fuzz-XXXXXX").string();
    setup.root = ::mkdtemp(pattern.data());
    for (engine::Type type : engine::Type::Of<IProfileData>().DerivedTypes()) {
        // A type without a factory cannot be created below, and the interface itself is no record.
        if (type.Info()->factory && type != engine::Type::Of<IProfileData>()) {
            setup.recordTypes.push_back(type);
        }
    }
    // Saves one slot per format with every record type in it. No profile name is set, so the file
    // is looked up under "Default".
    for (int f = 0; f < 3; ++f) {
        std::string folder = setup.root + "/slot" + std::to_string(f);
        auto storage = Storage(static_cast<DataFormat>(f), folder);
        auto slot = storage->ProfileData();
        for (engine::Type type : setup.recordTypes) {
            slot->SetData(type, std::shared_ptr<IProfileData>(dynamic_cast<IProfileData*>(type.Create())));
        }
        storage->SaveProfileData();
        setup.slotBytes[f] = ReadAll(storage->GetProfileDataPathWithProfileName("Default"));
    }
    TheSetup = &setup;
    // The handler captures nothing, as atexit requires, and so reaches the folder through
    // TheSetup. It is registered after the static was constructed, so it runs before that static
    // is destroyed.
    std::atexit([] { fs::remove_all(TheSetup->root); });
    if (const char* seeds = std::getenv("MENAGERIE_FUZZ_SEEDS")) {
        WriteSeeds(seeds);
        // Ends the process before any fuzzing; exit still runs the handler that removes the
        // temporary folder.
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Both selector bytes are needed; the content after them may be empty.
    if (size < 2) {
        return 0;
    }
    Setup& setup = *TheSetup;
    auto format = static_cast<DataFormat>(data[0] % 3);
    // Values 0 to 4 are the fixed cases and the rest are records: with three or more record types,
    // byte 7 stays 7 and picks recordTypes[2].
    std::size_t which = data[1] % (5 + setup.recordTypes.size());
    std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
    std::string folder = setup.root + "/run";
    // Emptied for each input, so a file left by an earlier one cannot change the result.
    fs::remove_all(folder);
    fs::create_directories(folder);

    if (which == 0) {
        PreferencesRoundTrip(folder, bytes);
        return 0;
    }
    // Sealed text is tried directly, without a file; the format byte plays no part here or for
    // preferences.
    if (which == 1) {
        (void)engine::os::Crypto::Open(bytes, FixedKey, "accessToken");
        (void)game::net::CredentialProtector::Reveal(std::string(bytes), "refreshToken");
        return 0;
    }
    auto storage = Storage(format, folder);
    if (which == 2) {
        Write(folder + "/" + PersistentStorage::DatabaseInfoFileName, bytes);
    } else if (which == 3) {
        Write(storage->GetGlobalDataPath(), bytes);
    } else if (which == 4) {
        Write(storage->GetProfileDataPathWithProfileName("Default"), bytes);
    } else {
        engine::Type type = setup.recordTypes[which - 5];
        // The slot lists every record type, so the storage has a reason to look for the record
        // file written next. Its format index equals the one the storage was built with.
        Write(storage->GetProfileDataPathWithProfileName("Default"), setup.slotBytes[data[0] % 3]);
        Write(storage->GetSingleProfileDataPathWithProfileName("Default", type.ShortName()), bytes);
    }
    (void)storage->LastLoadedProfileName();
    (void)storage->GlobalData();
    // The loaded data is not compared with anything; this case checks only that loading returns
    // normally.
    auto slot = storage->ProfileData();
    (void)slot;
    return 0;
}
