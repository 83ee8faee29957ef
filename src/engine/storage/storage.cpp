/*
 * Keeps stored values in memory and carries changes to a database file with a spare copy beside
 * it. Put, Erase and Clear touch only the tables and note the changed keys; Commit writes the due
 * keys in one transaction, and Checkpoint also renews the spare. Opening runs the other way: the
 * folder is locked, the rows are loaded, and damage leads to the spare copy. The application's
 * instance is driven by the frame loop, and reads are answered from memory even when there is no
 * database.
 */
#include "engine/storage/storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/world.h"
#include "engine/storage/database.h"

namespace {

namespace fs = std::filesystem;
using Section = Storage::Section;

// A Section's numeric value is both its index in the tables and the section number stored with a
// row, so renumbering the enum would make old rows load into other tables.
constexpr std::array kSections = {Section::Save, Section::Prefs, Section::Blobs};

struct ApplicationStorage {
    static constexpr double kRetryAfter = 5; // seconds

    ApplicationStorage() {
        auto& loop = Global<FrameLoop>();
        loop.At(Phase::Commit) += {this, &ApplicationStorage::EndFrame};
        loop.paused += [this](bool paused) {
            if (paused) storage.Checkpoint();
        };
        loop.quitting += {&storage, &Storage::Checkpoint};
        World::SceneLoaded() += [this](Ref<Scene>) { checkpointDue = true; };
    }

    // A failed commit holds off the next one: after a failure at 12 s, nothing is tried until 17
    // s, so a bad disk is not hit in each frame. A due checkpoint does not wait for that.
    void EndFrame() {
        if (std::exchange(checkpointDue, false)) storage.Checkpoint();
        else if (Time::SinceLaunch() >= retryAt && !storage.Commit())
            retryAt = Time::SinceLaunch() + kRetryAfter;
    }

    Storage storage{Application::DataDir()};
    bool checkpointDue = false;
    double retryAt = 0;
};

} // namespace

// The system lets go of the lock when the process dies, however that happens.
class Storage::FolderLock {
public:
    explicit FolderLock(const fs::path& folder)
        : descriptor_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        // Only a lock held elsewhere stops the start. When the folder cannot be opened, or flock
        // fails for another reason, the object goes on without a lock.
        if (descriptor_ < 0 || flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
        // The destructor does not run for an object whose constructor throws, so the descriptor is
        // closed here.
        close(descriptor_);
        throw FatalError(
            fmt::format("The game is already running with the data folder {}. Close it, or choose another "
                        "folder with --data-dir.",
                        folder.string()));
    }
    ~FolderLock() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_;
};

Storage& Storage::OfApplication() { return Global<ApplicationStorage>().storage; }

Storage::Storage(fs::path folder) : file_(folder / "save.db"), goodCopy_(folder / "save.good.db") {
    std::error_code ignored; // A folder that cannot be made is reported as a file that cannot be opened.
    fs::create_directories(folder, ignored);
    lock_ = std::make_unique<FolderLock>(folder);
    try {
        Open();
    } catch (const DatabaseError& error) {
        database_.reset();
        if (error.damaged) {
            Recover(error.what());
        } else {
            ReportUnwritable(error.what());
            LoadGoodCopy();
        }
    }
}

// Defined here, where FolderLock and Database are complete types. Members go in reverse order of
// declaration, so the database closes before the lock is let go.
Storage::~Storage() = default;

// Once there is a good copy, a file without its table has lost it. Before that it may simply be new.
void Storage::Open() {
    std::error_code ignored;
    const bool established = fs::exists(file_, ignored) && fs::exists(goodCopy_, ignored);
    database_ =
        std::make_unique<Database>(file_, established ? Database::Access::Write : Database::Access::Create);
    Load(*database_);
    copyIsStale_ = true;
}

void Storage::Load(Database& database) {
    // Emptied first and filled only after the last row has been read, so a failure midway leaves
    // the tables empty and not half loaded.
    tables_ = {};
    std::array<Table, kSections.size()> loaded;
    database.ReadAll([&](int section, std::string key, std::string bytes) {
        std::optional<Json> value =
            Section(section) == Section::Blobs ? Json(std::move(bytes)) : Json::TryParse(bytes);
        if (!value || section < 0 || section >= std::ssize(loaded))
            throw DatabaseError("a value cannot be read", true);
        loaded[section].values.emplace(std::move(key), std::move(*value));
    });
    tables_ = std::move(loaded);
}

bool Storage::LoadGoodCopy() {
    try {
        Database copy(goodCopy_, Database::Access::ReadOnly);
        Load(copy);
        return true;
    } catch (const DatabaseError&) {
        return false;
    }
}

void Storage::Recover(std::string_view reason) {
    std::error_code error, ignored;
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside, ignored); ++number)
        aside = fmt::format("{}.damaged-{}", file_.string(), number);

    const bool restored = LoadGoodCopy();
    if (!restored) fs::rename(goodCopy_, aside + ".good", ignored);
    // These side files belong to the damaged file; left behind, they could be applied to the new
    // one of the same name.
    for (const char* suffix : {"-wal", "-journal"})
        fs::rename(file_.string() + suffix, aside + suffix, ignored);
    fs::rename(file_, aside, error);
    Log::Error("The save is damaged ({}) and is kept as {}. {}", reason, error ? file_.string() : aside,
               restored ? "The game goes on from its last good copy."
                        : "There is no good copy, so the game starts anew.");

    if (!error && restored) fs::copy_file(goodCopy_, file_, error);
    try {
        // An error from the rename or the copy must stop here. A newly created file would be
        // empty, and since Commit writes only changed keys, the restored values would not reach
        // it.
        if (error) throw DatabaseError(error.message(), false);
        database_ = std::make_unique<Database>(file_, Database::Access::Create);
    } catch (const DatabaseError& failure) {
        ReportUnwritable(failure.what());
    }
}

const Json* Storage::Find(Section section, std::string_view key) const {
    const auto found = All(section).find(key);
    return found == All(section).end() ? nullptr : &found->second;
}

void Storage::Put(Section section, std::string_view key, Json value) {
    if (const Json* old = Find(section, key); old && *old == value) return;
    Of(section).values.insert_or_assign(std::string(key), std::move(value));
    Of(section).changed.emplace(key);
}

void Storage::Erase(Section section, std::string_view key) {
    if (Of(section).values.erase(std::string(key))) Of(section).changed.emplace(key);
}

void Storage::Clear(Section section) {
    for (const auto& [key, value] : std::exchange(Of(section).values, {})) Of(section).changed.insert(key);
}

bool Storage::Commit() {
    if (std::ranges::any_of(kSections, [this](Section section) { return Due(section); })) {
        if (!database_) return false;
        try {
            database_->Transaction(
                [this] { std::ranges::for_each(kSections, [this](Section section) { Write(section); }); });
        } catch (const DatabaseError& error) {
            ReportUnwritable(error.what());
            return false;
        }
        // Cleared only once the transaction has gone through; an exception before this leaves the
        // keys marked for the next try. prefsReleased_ must still be set here, because Due asks
        // for it.
        for (const Section section : kSections) {
            if (Due(section)) Of(section).changed.clear();
        }
        copyIsStale_ = true;
        if (std::exchange(failing_, false)) Log::Warning("The game is being saved again.");
    }
    prefsReleased_ = false;
    return true;
}

// Values are looked up at commit time, so a key put three times in a frame is written once, with
// its last value, and a changed key that has no value is erased.
void Storage::Write(Section section) {
    if (!Due(section)) return;
    for (const std::string& key : Of(section).changed) {
        const Json* value = Find(section, key);
        if (value)
            database_->Put(static_cast<int>(section), key,
                           section == Section::Blobs ? value->As<std::string>() : value->Dump());
        else database_->Erase(static_cast<int>(section), key);
    }
}

void Storage::Checkpoint() {
    // Released before the commit so that preferences go along. A failed commit leaves the spare
    // copy untouched, and a failed copy leaves copyIsStale_ set, so the next Checkpoint tries
    // again.
    ReleasePrefs();
    if (!Commit() || !database_ || !copyIsStale_) return;
    try {
        database_->CheckpointAndCopy(goodCopy_);
        copyIsStale_ = false;
    } catch (const DatabaseError& error) {
        Log::Warning("Cannot renew the spare copy of the save, {} ({}).", goodCopy_.string(), error.what());
    }
}

void Storage::ReportUnwritable(std::string_view reason) {
    if (std::exchange(failing_, true)) return;
    Log::Error(
        "Cannot save to {} ({}). The game goes on, but new progress is lost unless the disk can be written.",
        file_.string(), reason);
}

void Storage::WarnOfType(std::string_view key, const JsonError& error) {
    Log::Warning("The stored value \"{}\" is of no use ({}); taking its default.", key, error.what());
}
