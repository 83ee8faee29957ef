#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "engine/core/json.h"

class Database;

// Everything that is stored in a data folder, held in memory and written in whole transactions. The game uses
// it through SaveFile and Prefs; a tool may open one while no application runs.
class Storage {
public:
    enum class Section { Save, Prefs, Blobs };
    using Values = std::map<std::string, Json, std::less<>>;

    // A damaged file is set aside, and its last good copy used. A folder that another Storage has open is a
    // FatalError.
    explicit Storage(std::filesystem::path folder);
    // Writes nothing.
    ~Storage();

    // The running application's, which commits at the end of every frame.
    static Storage& OfApplication();

    const Values& All(Section section) const { return Of(section).values; }
    const Json* Find(Section section, std::string_view key) const;
    void Put(Section section, std::string_view key, Json value);
    void Erase(Section section, std::string_view key);
    void Clear(Section section);

    // `fallback` when there is no value, and, with a warning, when it is of another type.
    template <class T>
    T Get(Section section, std::string_view key, T fallback) const {
        try {
            if (const Json* value = Find(section, key)) return value->As<T>();
        } catch (const JsonError& error) {
            WarnOfType(key, error);
        }
        return fallback;
    }

    // Changed preferences wait for this; then they go with the next commit.
    void ReleasePrefs() { prefsReleased_ = true; }
    // Writes what has changed. When that fails it is reported, and the changes wait for the next time.
    bool Commit();
    // Commits everything, and renews the last good copy. Takes some milliseconds.
    void Checkpoint();

private:
    class FolderLock;

    struct Table {
        Values values;
        std::set<std::string, std::less<>> changed;
    };

    Table& Of(Section section) { return tables_[static_cast<std::size_t>(section)]; }
    const Table& Of(Section section) const { return tables_[static_cast<std::size_t>(section)]; }
    bool Due(Section section) const {
        return !Of(section).changed.empty() && (section != Section::Prefs || prefsReleased_);
    }
    void Open();
    void Load(Database& database);
    void Recover(std::string_view reason);
    bool LoadGoodCopy();
    void Write(Section section);
    void ReportUnwritable(std::string_view reason);
    static void WarnOfType(std::string_view key, const JsonError& error);

    std::filesystem::path file_, goodCopy_;
    std::unique_ptr<FolderLock> lock_;
    std::unique_ptr<Database> database_; // none while the disk cannot be written
    std::array<Table, 3> tables_;
    bool prefsReleased_ = false;
    bool copyIsStale_ = false;
    bool failing_ = false;
};
