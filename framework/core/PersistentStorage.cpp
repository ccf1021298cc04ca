/*
 * Keeps one profile slot with its records, one global slot and the last profile name, each in its
 * own file under the save root. Loading goes from the name to the slot file, then to the records
 * it lists, then to record files it missed. Saving writes the slot file last, so its version
 * stands for a whole save. Files that cannot be used are moved aside or protected from writes.
 * Between BeginSaveBatch and EndSaveBatch, writes are staged beside their targets, and a journal
 * makes them take effect together.
 */
#include "framework/core/PersistentStorage.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/os/DateTime.h"
#include "engine/os/File.h"
#include "engine/os/Paths.h"

namespace framework::core {

using engine::Log;
using engine::os::File;
using engine::os::Paths;

PersistentStorage::PersistentStorage(std::shared_ptr<IWriter> writer, std::shared_ptr<IReader> reader,
                                     std::string defaultPath)
    : _defaultSavePath(std::move(defaultPath)), _writer(std::move(writer)), _reader(std::move(reader)) {
    // Has to run before the first read, so that loading sees either the whole of an interrupted
    // batch or nothing of it.
    FinishInterruptedBatch();
}

namespace {

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
    // Passing both end iterators makes a difference in length count: "Save" matches "SAVE" but not
    // "Save2".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // The casts are needed because std::tolower is undefined for negative char values, which
        // bytes above 127 can be.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

// With a record class whose short name is Inventory, a profile called "inventory" would have its
// slot in inventory.dat and that record in Inventory.dat of the same folder, so the name is
// refused.
bool PersistentStorage::NamesARecordFile(const std::string& profileName) {
    // The slot file "{0}/{0}.dat" and a record file "{0}/{1}.dat" are one file when the names
    // match; file systems that ignore case make names that differ only in case match too.
    for (engine::Type type : engine::Type::Of<IProfileData>().DerivedTypes()) {
        if (SameNameIgnoringCase(type.ShortName(), profileName)) {
            return true;
        }
    }
    return false;
}

// The path builders insert the name unchecked as both folder and file name, so this test has to
// come before a name is used in a path.
bool PersistentStorage::IsValidProfileName(const std::string& profileName) {
    return Paths::IsPlainFileName(profileName) && profileName.size() <= MaxProfileNameLength &&
           !NamesARecordFile(profileName);
}

// Paths.

std::string PersistentStorage::Under(const std::string& relativePath) const {
    return Paths::Join(_defaultSavePath, relativePath);
}

std::string PersistentStorage::RelativeToRoot(const std::string& path) const {
    std::string root = _defaultSavePath;
    // The slash keeps a sibling folder from matching: with root "/data/save",
    // "/data/save/Global/x.dat" becomes "Global/x.dat", while "/data/save2/x.dat" is returned
    // whole.
    if (!root.empty() && root.back() != '/') {
        root += '/';
    }
    return path.rfind(root, 0) == 0 ? path.substr(root.size()) : path;
}

std::string PersistentStorage::GetGlobalDataPath() const {
    return Under("Global/GlobalData.dat");
}

std::string PersistentStorage::GetProfileDataPathWithProfileName(const std::string& profileName) const {
    return Under("Profile/" + profileName + "/" + profileName + ".dat");
}

std::string PersistentStorage::GetSingleProfileDataPathWithProfileName(const std::string& profileName,
                                                                       const std::string& typeName) const {
    return Under("Profile/" + profileName + "/" + typeName + ".dat");
}

std::string PersistentStorage::GetProfileDataDirectoryWithProfileName(const std::string& profileName) const {
    return Under("Profile/" + profileName);
}

std::string PersistentStorage::GetAllProfileDataDirectory() const {
    return Under("Profile");
}

// Files.

template <class M> std::optional<M> PersistentStorage::ReadFile(const std::string& path, ReadStatus& status) {
    // Set first so that a storage without a reader reports its files as missing, a status
    // KeepUnusable does not act on.
    status = ReadStatus::Missing;
    if (!_reader) {
        return std::nullopt;
    }
    return _reader->template Read<M>(path, &status);
}

// Damaged content moves out of the way so that a fresh file can take its place. After a failed
// read the content may still be good, so the file stays and its path is protected. Any other
// status changes nothing.
void PersistentStorage::KeepUnusable(const std::string& path, ReadStatus status) {
    if (status == ReadStatus::Damaged) {
        KeepAside(path);
    } else if (status == ReadStatus::Failed) {
        LeaveUnread(path);
    }
}

void PersistentStorage::LeaveUnread(const std::string& path) {
    // Nothing is known of the content: it stays where it is, to be read by a later run, and this
    // run writes nothing over it.
    if (_protectedPaths.insert(path).second) {
        // Reached only when the path is new to the set, so repeated failed reads of one file are
        // logged once.
        Log::Error("Save file " + path +
                   " could not be read; it is left as it is and will not be written over");
    }
}

// Name, record, slot and global files all go through here, so protection and staging apply to each
// of them. Inside a batch, true means only that the data is staged; the outermost EndSaveBatch
// tells whether it was put in place.
template <class T> bool PersistentStorage::WriteFile(T& data, const std::string& path) {
    if (!_writer) {
        Log::Error("Save file " + path + " not written: the storage has no writer");
        return false;
    }
    if (_protectedPaths.count(path)) {
        Log::Error("Save file " + path + " not written: it could not be read and is kept as it is");
        return false;
    }
    if (_batchDepth > 0) {
        // Written next to the target; it replaces the target when the batch ends.
        if (!_writer->Write(data, path + BatchSuffix)) {
            Log::Error("Save file " + path + " could not be written");
            // One failure condemns the whole batch: CommitBatch will drop the files staged so far
            // instead of putting some of them in place.
            _batchFailed = true;
            return false;
        }
        // A file saved twice in a batch has its staged copy written again, but is listed once.
        if (std::find(_batchTargets.begin(), _batchTargets.end(), path) == _batchTargets.end()) {
            _batchTargets.push_back(path);
        }
        return true;
    }
    if (!_writer->Write(data, path)) {
        Log::Error("Save file " + path + " could not be written");
        return false;
    }
    return true;
}

// Save batches.

void PersistentStorage::BeginSaveBatch() {
    // Batches nest, and only the outermost one starts with a clean state. Begin, Begin, End, End
    // takes the depth through 1, 2, 1, 0, and the commit happens at the step to 0.
    if (_batchDepth++ == 0) {
        _batchFailed = false;
        _batchTargets.clear();
    }
}

bool PersistentStorage::EndSaveBatch() {
    // An end without a begin has nothing to commit and must not take the depth below zero.
    if (_batchDepth == 0) {
        return true;
    }
    if (--_batchDepth > 0) {
        // An inner end can only tell whether staging has failed so far; nothing is in place yet.
        return !_batchFailed;
    }
    bool committed = CommitBatch();
    _batchTargets.clear();
    // Staging the slot file has already cleared its dirty flag, so a failed commit has to set it
    // again.
    if (!committed && _profileDataSlot) {
        _profileDataSlot->SetIsDirty(true); // the next save writes the whole profile again
    }
    return committed;
}

// Touches only the staged copies; the targets keep the content of the last save.
void PersistentStorage::DropStagedFiles() {
    for (const std::string& target : _batchTargets) {
        File::Delete(target + BatchSuffix);
    }
}

// The order is what makes a batch whole: every file is staged first, then the journal names them,
// then they are renamed. A crash before the journal leaves the old files as the saved state, and a
// crash after it leaves enough to finish the renames.
bool PersistentStorage::CommitBatch() {
    if (_batchFailed) {
        DropStagedFiles();
        Log::Error("A save batch was not saved: one of its files could not be written");
        return false;
    }
    if (_batchTargets.empty()) {
        return true;
    }
    const std::string journal = Under(BatchJournalFileName);
    // A batch left unfinished by a failed end must be in place before another one is.
    if (File::IsFile(journal) && !CompleteJournal()) {
        DropStagedFiles();
        Log::Error("A save batch was not saved: an earlier one could not be completed");
        return false;
    }
    std::string list;
    for (const std::string& target : _batchTargets) {
        // One path on each line, such as "Profile/a/a.dat". Relative paths let the journal still
        // be used when the save root lies elsewhere at the next start.
        list += RelativeToRoot(target) + "\n";
    }
    std::string error;
    // This write is the point of commitment, so it is the last step at which the staged files may
    // still be dropped.
    if (!File::WriteAtomic(journal, list, &error)) {
        DropStagedFiles();
        Log::Error("A save batch was not saved: " + error);
        return false;
    }
    // From here on the batch is saved: a crash leaves the journal, and the next start completes it.
    if (!CompleteJournal()) {
        Log::Error("A save batch could not be put in place; the next start completes it");
        return false;
    }
    return true;
}

// Can be repeated after a crash at any step. A staged file that is gone counts as already in
// place, and the journal is deleted only when no rename has failed, so an incomplete run leaves it
// for the next attempt.
bool PersistentStorage::CompleteJournal() {
    const std::string journal = Under(BatchJournalFileName);
    auto text = File::ReadText(journal);
    if (!text) {
        return false;
    }
    bool complete = true;
    size_t start = 0;
    while (start < text.value.size()) {
        size_t end = text.value.find('\n', start);
        // The last line is taken even without a line break: in "a\nb" the second search finds
        // none, so the end becomes 3, the start 4, and the loop stops.
        if (end == std::string::npos) {
            end = text.value.size();
        }
        std::string relative = text.value.substr(start, end - start);
        // Moved on before the checks below, since a refused line continues the loop from there.
        start = end + 1;
        // Only files below the save root are ever named here.
        bool plain = !relative.empty();
        // Tests each part between slashes. "Profile/a/a.dat" has 15 characters and is cut at 0, 8
        // and 10, after which the position becomes 16 and ends the loop. The comparison includes
        // the size itself so that an empty part after a trailing slash is tested too.
        for (size_t from = 0; plain && from <= relative.size();) {
            size_t slash = relative.find('/', from);
            std::string part =
                relative.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
            plain = Paths::IsPlainFileName(part);
            from = slash == std::string::npos ? relative.size() + 1 : slash + 1;
        }
        if (!plain) {
            // A refused line does not count as incomplete; otherwise it would keep the journal in
            // place and block each later batch.
            Log::Error("The save batch journal names a file outside the save root: \"" + relative + "\"");
            continue;
        }
        const std::string target = Under(relative);
        const std::string staged = target + BatchSuffix;
        // The staged file is missing when an earlier attempt renamed it before stopping, so that
        // is not a failure.
        if (File::IsFile(staged) && !PutInPlace(staged, target)) {
            Log::Error("Save file " + target + " could not be put in place");
            complete = false;
        }
    }
    if (complete) {
        File::Delete(journal);
    }
    return complete;
}

bool PersistentStorage::PutInPlace(const std::string& staged, const std::string& target) {
    return File::Rename(staged, target);
}

void PersistentStorage::FinishInterruptedBatch() {
    // Without a save folder there is neither a journal nor a staged file to deal with.
    if (_defaultSavePath.empty() || !File::IsDirectory(_defaultSavePath)) {
        return;
    }
    if (File::IsFile(Under(BatchJournalFileName))) {
        if (!CompleteJournal()) {
            return; // what is staged may still be needed
        }
        Log::Warning("A save batch that a crash interrupted has been completed");
    }
    // Files of a batch that never reached its journal: the old files are the saved state.
    const std::string suffix = BatchSuffix;
    // Has to come after the journal step, because it deletes every staged file it finds, including
    // those a journal would still need.
    for (const std::string& file : File::ListFilesRecursive(_defaultSavePath)) {
        // The length test also keeps the subtraction in the comparison from wrapping around for
        // short paths.
        if (file.size() > suffix.size() &&
            file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0) {
            File::Delete(file);
        }
    }
}

// Looks for the first free name, so a copy kept earlier is not replaced: the plain suffix is tried
// first, then the suffix with ".1", ".2" and so on.
void PersistentStorage::KeepAside(const std::string& path) {
    std::string target = path + UnreadableSuffix;
    for (int n = 1; File::Exists(target); ++n) {
        target = path + UnreadableSuffix + "." + std::to_string(n);
    }
    if (File::Rename(path, target)) {
        Log::Warning("Save file " + path + " could not be read; kept as " + target);
    } else {
        Log::Error("Save file " + path + " could not be read nor renamed; it will not be written over");
        // With the file still in its place, protection is the remaining way to keep the next save
        // from replacing it.
        _protectedPaths.insert(path);
    }
}

void PersistentStorage::ForgetProtectedBelow(const std::string& folder) {
    // The slash limits the match to the folder's own content: forgetting "Profile/a" leaves paths
    // below "Profile/ab" protected.
    std::string prefix = folder + "/";
    std::erase_if(_protectedPaths, [&](const std::string& path) { return path.rfind(prefix, 0) == 0; });
}

// Last profile name.

std::string PersistentStorage::LastLoadedProfileName() {
    // The file is read only while no name is remembered, so a name set during this run takes
    // precedence over the stored one.
    if (_lastLoadedProfileName.empty() && _reader) {
        std::string path = Under(DatabaseInfoFileName);
        ReadStatus status = ReadStatus::Missing;
        if (auto name = ReadFile<std::string>(path, status)) {
            if (IsValidProfileName(*name)) {
                _lastLoadedProfileName = *name;
            } else {
                // The file was readable, so it is neither moved aside nor protected, and storing a
                // usable name can replace it.
                Log::Error("The last profile name in " + path + " is not a usable profile name; using \"" +
                           std::string(DefautProfileName) + "\"");
            }
        } else {
            KeepUnusable(path, status);
        }
    }
    if (_lastLoadedProfileName.empty()) {
        _lastLoadedProfileName = DefautProfileName;
    }
    return _lastLoadedProfileName;
}

void PersistentStorage::SetLastLoadedProfileName(const std::string& profileName) {
    // The result is dropped on purpose of the flow: a name that could not be written still applies
    // to this run, and loading or switching goes on.
    StoreLastLoadedProfileName(profileName);
}

bool PersistentStorage::StoreLastLoadedProfileName(const std::string& profileName) {
    if (!IsValidProfileName(profileName)) {
        Log::Error("Profile name refused, it is not a usable profile name: \"" + profileName + "\"");
        return false;
    }
    // Remembered before the write, so the name holds for this run even when the file cannot be
    // written.
    _lastLoadedProfileName = profileName;
    if (!_writer) {
        return true;
    }
    // WriteFile takes its data by non-const reference, so the constant name needs a copy.
    std::string text = profileName;
    return WriteFile(text, Under(DatabaseInfoFileName));
}

// Profile slot.

std::shared_ptr<IProfileData> PersistentStorage::ReadRecord(const std::string& profileName,
                                                            engine::Type type) {
    std::string path = GetSingleProfileDataPathWithProfileName(profileName, type.ShortName());
    ReadStatus status = ReadStatus::Missing;
    std::optional<std::shared_ptr<IProfileData>> read = ReadFile<std::shared_ptr<IProfileData>>(path, status);
    // The file name does not prove what is inside, so the type of the object itself is tested. A
    // readable object of another type is handled as damaged, and the null result tells the caller
    // to make a fresh record.
    if (read && engine::Type::FromObject(**read).IsA(type)) {
        return *read;
    }
    // Another record kind, or damaged: the fresh record would overwrite it.
    KeepUnusable(path, read ? ReadStatus::Damaged : status);
    return nullptr;
}

// Runs after the listed records are in the slot and adds those found only on disk. It works from
// the folder's content, so it also recovers records when the slot is new and empty.
void PersistentStorage::ReadBackRecords(const std::string& profileName, ProfileDataSlot& slot) {
    const std::string slotFile = Paths::FileName(GetProfileDataPathWithProfileName(profileName));
    for (const std::string& path : File::ListFiles(GetProfileDataDirectoryWithProfileName(profileName))) {
        const std::string file = Paths::FileName(path);
        // Besides other extensions and the slot's own file, this skips files whose read has
        // already failed in this run.
        if (Paths::Extension(file) != ".dat" || file == slotFile || _protectedPaths.count(path)) {
            continue;
        }
        // Only a record class's file is at risk of being written over; any other is left alone.
        const auto records = engine::Type::Of<IProfileData>().DerivedTypes();
        if (std::none_of(records.begin(), records.end(),
                         [&](engine::Type type) { return type.ShortName() + ".dat" == file; })) {
            continue;
        }
        ReadStatus status = ReadStatus::Missing;
        auto read = ReadFile<std::shared_ptr<IProfileData>>(path, status);
        if (!read) {
            KeepUnusable(path, status);
            continue;
        }
        engine::Type type = engine::Type::FromObject(**read);
        // Inventory.dat must hold a record whose short name is Inventory; one of another class
        // would be saved under a different file name.
        if (!type || type.ShortName() + ".dat" != file) {
            KeepAside(path); // a record that does not belong under this name
            continue;
        }
        // An entry whose record is null counts as absent and is filled from the file.
        if (auto* held = slot.DataMap()->TryGet(type); held && *held) {
            continue; // listed, and read already
        }
        // Written by a save that did not get as far as the slot file: keep what it wrote.
        Log::Warning("Save file " + path + " was not listed in its profile; read back");
        slot.SetData(type, *read);
    }
}

std::shared_ptr<ProfileDataSlot> PersistentStorage::CreateDefaultProfileDataSlotIfNeeded(bool forcedCreate) {
    // A forced call replaces the current slot without saving it, so the caller has to save first,
    // as SwitchProfileData does.
    if (_profileDataSlot && !forcedCreate) {
        return _profileDataSlot;
    }
    const std::string name = LastLoadedProfileName();
    const std::string slotPath = GetProfileDataPathWithProfileName(name);

    ReadStatus status = ReadStatus::Missing;
    std::shared_ptr<ProfileDataSlot> loaded;
    if (auto read = ReadFile<std::shared_ptr<IProfileDataSlot>>(slotPath, status)) {
        loaded = std::dynamic_pointer_cast<ProfileDataSlot>(*read);
        // The name stored inside the slot decides where later saves go, so it is checked like one
        // given by a caller.
        if (loaded && !IsValidProfileName(loaded->ProfileName())) {
            Log::Error("The profile file " + slotPath + " names a profile that is not a usable profile name");
            loaded.reset();
        }
        if (!loaded) {
            // The read itself succeeded, so the status is changed here to have the unusable file
            // moved aside below.
            status = ReadStatus::Damaged;
        }
    }

    if (loaded) {
        // A separate list, because SetData changes the slot while the loop runs.
        std::vector<engine::Type> types = loaded->DataTypes();
        const engine::Type recordType = engine::Type::Of<IProfileData>();
        for (engine::Type type : types) {
            // Skipped: a record class that no longer exists, and any class that is not a record
            // (a type list is outside input: it must not get to construct whatever is registered).
            if (!type || !type.IsA(recordType)) {
                continue;
            }
            std::shared_ptr<IProfileData> record = ReadRecord(name, type);
            if (!record) {
                // A listed record that is missing or unusable is replaced by a new object of its
                // class, so the slot still holds one for that type.
                record = std::dynamic_pointer_cast<IProfileData>(
                    std::shared_ptr<engine::Reflectable>(type.Create()));
            }
            if (record) {
                loaded->SetData(type, record);
            }
        }
        _profileDataSlot = loaded;
    } else {
        // The slot's own file is set aside when damaged, left untouched when it could not be read.
        KeepUnusable(slotPath, status);
        _profileDataSlot = std::make_shared<ProfileDataSlot>(name, IProfileDataSlot::MetadataMap{});
    }
    // Record files the slot does not list (or with no usable slot at all) come from a save that
    // stopped before its slot file: they are read back before anything could write over them.
    ReadBackRecords(name, *_profileDataSlot);
    // Has to follow ReadBackRecords, which skips protected paths: protecting the files earlier
    // would leave their records unread.
    if (!loaded && status == ReadStatus::Failed) {
        // Without the slot this run cannot tell what the profile holds: its files are used as
        // read, and none of them is written over until a later run can read the slot again.
        for (const std::string& file : File::ListFiles(GetProfileDataDirectoryWithProfileName(name))) {
            _protectedPaths.insert(file);
        }
    }
    if (!_defaultProfileData.empty()) {
        _profileDataSlot->SetDefaultDataMap(_defaultProfileData);
    }
    // Raised once the slot is stored, so a handler that asks for the profile gets this slot
    // instead of starting another load.
    _profileDataLoaded.Invoke();
    return _profileDataSlot;
}

// Date, version and dirty flag are set before the write because the file is to contain their new
// values, and are restored when it fails. From version 7 the file gets 8; after a failure the slot
// is back at 7 with its former dirty flag.
bool PersistentStorage::WriteProfileSlot(const std::shared_ptr<ProfileDataSlot>& slot) {
    const int64_t version = slot->Version();
    const int64_t modifiedDate = slot->ModifiedDate();
    const bool dirty = slot->IsDirty();
    slot->SetModifiedDate(engine::os::DateTime::Now().ToFileTime());
    slot->SetVersion(version + 1);
    slot->SetIsDirty(false);
    // Stored through the interface pointer, the same type that loading asks the reader for.
    std::shared_ptr<IProfileDataSlot> stored = slot;
    if (!WriteFile(stored, GetProfileDataPathWithProfileName(slot->ProfileName()))) {
        slot->SetModifiedDate(modifiedDate);
        slot->SetVersion(version);
        slot->SetIsDirty(dirty);
        return false;
    }
    return true;
}

void PersistentStorage::LoadProfileData(const std::string& localProfileName) {
    if (!localProfileName.empty()) {
        if (!IsValidProfileName(localProfileName)) {
            Log::Error("Profile not loaded, its name is not a usable profile name: \"" + localProfileName +
                       "\"");
            return;
        }
        // Comes before the slot is created, since that step takes its profile name from here. An
        // empty argument skips this and keeps the last name.
        SetLastLoadedProfileName(localProfileName);
    }
    CreateDefaultProfileDataSlotIfNeeded(false);
}

bool PersistentStorage::SaveProfileData() {
    // With no profile loaded there is nothing to lose, so this counts as success and lets a first
    // switch go ahead.
    if (!_profileDataSlot) {
        return true;
    }
    // Holds the slot through the whole save, even when an event handler deletes or replaces the
    // current profile.
    std::shared_ptr<ProfileDataSlot> slot = _profileDataSlot;
    const std::string name = slot->ProfileName();
    // Raised before the records are copied, so what its handlers change still becomes part of this
    // save.
    _preSaveProfileData.Invoke();
    bool written = StoreLastLoadedProfileName(name);
    ProfileDataMap records = *slot->DataMap(); // a copy: writing must not see handlers' changes
    for (auto& [type, record] : records) {
        if (type && record) {
            // The write stands before the && so that it runs even after an earlier failure; as
            // many records as possible reach their files.
            written =
                WriteFile(record, GetSingleProfileDataPathWithProfileName(name, type.ShortName())) && written;
        }
    }
    // The slot file goes last and only after every other file, so its version stands for a whole save.
    if (!written || !WriteProfileSlot(slot)) {
        Log::Error("Profile \"" + name + "\" was not saved completely; it stays marked as changed");
        return false;
    }
    _postSaveProfileData.Invoke();
    return true;
}

// Takes one of three ways. With a slot file on disk and an unchanged slot, only the record's file
// is written; a changed slot leads to a full save; without a slot file, the record is followed by
// the profile name and the slot.
bool PersistentStorage::SaveSingleRecord(engine::Type type, const std::shared_ptr<IProfileData>& data) {
    if (!type || !data) {
        return false;
    }
    std::shared_ptr<ProfileDataSlot> slot = CreateDefaultProfileDataSlotIfNeeded(false);
    if (auto* held = slot->DataMap()->TryGet(type)) {
        if (held->get() != data.get()) {
            return false; // only the record the profile holds is ever written
        }
    } else {
        slot->SetData(type, data);
    }
    const std::string name = slot->ProfileName();
    const std::string recordPath = GetSingleProfileDataPathWithProfileName(name, type.ShortName());
    std::shared_ptr<IProfileData> record = data;

    // A slot file that is only staged in an open batch does not count as present here.
    if (File::IsFile(GetProfileDataPathWithProfileName(name))) {
        if (slot->IsDirty()) {
            return SaveProfileData();
        }
        return WriteFile(record, recordPath);
    }

    // The record goes first, so that a failure here leaves no slot file claiming a finished save.
    if (!WriteFile(record, recordPath)) {
        return false;
    }
    _preSaveProfileData.Invoke();
    if (!StoreLastLoadedProfileName(name) || !WriteProfileSlot(slot)) {
        Log::Error("Profile \"" + name + "\" was not saved completely; it stays marked as changed");
        return false;
    }
    _postSaveProfileData.Invoke();
    return true;
}

std::shared_ptr<IProfileData>
PersistentStorage::LoadSingleRecord(engine::Type type,
                                    const std::function<std::shared_ptr<IProfileData>()>& create) {
    // Loaded first because it supplies the profile name for the path and a place for a new record.
    std::shared_ptr<ProfileDataSlot> slot = CreateDefaultProfileDataSlotIfNeeded(false);
    if (type) {
        // A record found on disk is returned without being put into the slot; only a created one
        // is added below.
        if (std::shared_ptr<IProfileData> stored = ReadRecord(slot->ProfileName(), type)) {
            return stored;
        }
    }
    std::shared_ptr<IProfileData> record = create();
    // Without a valid type the record has no key in the slot, so it is only handed back.
    if (type) {
        slot->SetData(type, record);
    }
    return record;
}

void PersistentStorage::DeleteProfileData(const std::string& localProfileName) {
    // Checked first because the name becomes a folder that is deleted with all it contains;
    // "Profile/.." would be the save root itself.
    if (!IsValidProfileName(localProfileName)) {
        Log::Error("Profile not deleted, its name is not a usable profile name: \"" + localProfileName +
                   "\"");
        return;
    }
    std::string folder = GetProfileDataDirectoryWithProfileName(localProfileName);
    if (File::IsDirectory(folder) && !File::DeleteDirectory(folder)) {
        Log::Error("Could not delete the profile folder " + folder);
    }
    // Lets a new profile of the same name write to paths that were protected before.
    ForgetProtectedBelow(folder);
    if (_profileDataSlot && _profileDataSlot->ProfileName() == localProfileName) {
        // Raised while the slot is still held, so handlers can look at it; DeleteGlobalData drops
        // its slot before its event.
        _profileDataCleared.Invoke();
        _profileDataSlot.reset();
    }
}

void PersistentStorage::DeleteAllProfileData() {
    std::string folder = GetAllProfileDataDirectory();
    if (File::IsDirectory(folder) && !File::DeleteDirectory(folder)) {
        Log::Error("Could not delete the profile folder " + folder);
    }
    ForgetProtectedBelow(folder);
    _profileDataCleared.Invoke();
    // The last profile name is kept, so the next access builds a slot under that name again.
    _profileDataSlot.reset();
}

bool PersistentStorage::SaveBeforeSwitch() {
    // Comes before the save so that handlers can still put their state into the profile being
    // left.
    _prepareSwapProfile.Invoke();
    if (SaveProfileData()) {
        return true;
    }
    // Switching now would drop the only copy of what was not saved.
    Log::Error("Profile not switched: \"" + _profileDataSlot->ProfileName() + "\" could not be saved");
    return false;
}

bool PersistentStorage::SwitchProfileData(const std::string& localProfileName) {
    if (!IsValidProfileName(localProfileName)) {
        Log::Error("Profile not switched, its name is not a usable profile name: \"" + localProfileName +
                   "\"");
        return false;
    }
    // The profile in use is left as it is: nothing is saved, read again or announced.
    if (_profileDataSlot && _profileDataSlot->ProfileName() == localProfileName) {
        return true;
    }
    if (!SaveBeforeSwitch()) {
        return false;
    }
    SetLastLoadedProfileName(localProfileName);
    // Forced, because the old slot is still held and would otherwise simply be returned.
    CreateDefaultProfileDataSlotIfNeeded(true);
    return true;
}

bool PersistentStorage::SwitchProfileData(std::shared_ptr<IProfileDataSlot> profile) {
    auto slot = std::dynamic_pointer_cast<ProfileDataSlot>(profile);
    // Null or a slot of another class gives false. A slot with the current profile's name gives
    // true, but the slot already held stays in use.
    if (!slot || (_profileDataSlot && _profileDataSlot->ProfileName() == slot->ProfileName())) {
        return slot != nullptr;
    }
    if (!IsValidProfileName(slot->ProfileName())) {
        Log::Error("Profile not switched, its name is not a usable profile name: \"" + slot->ProfileName() +
                   "\"");
        return false;
    }
    if (!SaveBeforeSwitch()) {
        return false;
    }
    SetLastLoadedProfileName(slot->ProfileName());
    // The given slot is taken with the records it carries; nothing is read from its folder.
    _profileDataSlot = slot;
    _profileDataLoaded.Invoke();
    return true;
}

// Global slot.

std::shared_ptr<GlobalDataSlot> PersistentStorage::GetOrCreateGlobalDataSlotIfNeeded() {
    if (_globalDataSlot) {
        return _globalDataSlot;
    }
    const std::string path = GetGlobalDataPath();
    ReadStatus status = ReadStatus::Missing;
    std::shared_ptr<GlobalDataSlot> loaded;
    if (auto read = ReadFile<std::shared_ptr<IGlobalDataSlot>>(path, status)) {
        loaded = std::dynamic_pointer_cast<GlobalDataSlot>(*read);
        if (!loaded) {
            // The file could be read but holds another class, so it is moved aside like damaged
            // content.
            status = ReadStatus::Damaged;
        }
    }
    if (!loaded) {
        KeepUnusable(path, status);
    }
    _globalDataSlot = loaded ? loaded : std::make_shared<GlobalDataSlot>();
    _globalDataSlot->SetDefaultDataMap(_defaultGlobalData);
    // Raised after the slot is stored, for the same reason as the profile's loaded event.
    _globalDataLoaded.Invoke();
    return _globalDataSlot;
}

bool PersistentStorage::SaveGlobalData() {
    if (!_globalDataSlot) {
        return true;
    }
    std::shared_ptr<GlobalDataSlot> slot = _globalDataSlot;
    _preSaveGlobalData.Invoke();
    // Kept for the way back, as in WriteProfileSlot: a failed write must not leave a raised
    // version or a cleared dirty flag in memory.
    const int64_t version = slot->Version();
    const int64_t modifiedDate = slot->ModifiedDate();
    const bool dirty = slot->IsDirty();
    slot->SetModifiedDate(engine::os::DateTime::Now().ToFileTime());
    slot->SetVersion(version + 1);
    slot->SetIsDirty(false);
    std::shared_ptr<IGlobalDataSlot> stored = slot;
    if (!WriteFile(stored, GetGlobalDataPath())) {
        slot->SetModifiedDate(modifiedDate);
        slot->SetVersion(version);
        slot->SetIsDirty(dirty);
        return false;
    }
    _postSaveGlobalData.Invoke();
    return true;
}

void PersistentStorage::DeleteGlobalData() {
    _globalDataSlot.reset();
    std::string path = GetGlobalDataPath();
    if (File::IsFile(path) && !File::Delete(path)) {
        Log::Error("Could not delete " + path);
    }
    // A protection left by a failed read would otherwise stop new global data from being written
    // in this run.
    _protectedPaths.erase(path);
    _globalDataCleared.Invoke();
}

void PersistentStorage::SetDefaultGlobalData(const GlobalDataMap& map) {
    // Kept for a slot loaded later; one already in memory gets the map at once.
    _defaultGlobalData = map;
    if (_globalDataSlot) {
        _globalDataSlot->SetDefaultDataMap(map);
    }
}

} // namespace framework::core
