/*
 * Stores rows of bytes in an SQLite file and verifies them when they are read back. Put writes a
 * checksum with each row; ReadAll first has SQLite check the file's structure, then compares every
 * checksum. Statement wraps the prepared statements, and Check turns failed result codes into a
 * DatabaseError that tells damage from other trouble.
 */
#include "engine/storage/database.h"

#include <sqlite3.h>

#include <utility>

namespace {

// FNV-1a over the key and then the bytes, so a value that ends up under another key is noticed
// too. Stored rows carry the result: if the calculation changes, ReadAll rejects them.
std::int64_t Checksum(std::string_view key, std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const std::string_view text : {key, bytes}) {
        for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
    }
    return static_cast<std::int64_t>(hash);
}

} // namespace

// One prepared statement, finalized with the object. Each binding call takes the next parameter,
// from 1 up. Text and bytes are bound without a copy, so they must live until the last Step.
class Database::Statement {
public:
    Statement(Database& database, const char* sql) : database_(database) {
        // If this throws, the destructor does not run, but SQLite leaves the statement null on
        // failure, so nothing leaks.
        database.Check(sqlite3_prepare_v2(database.handle_.get(), sql, -1, &statement_, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Number(std::int64_t value) { return Bound(sqlite3_bind_int64(statement_, ++bound_, value)); }
    Statement& Text(std::string_view text) {
        // An empty view may hold a null pointer, which SQLite would bind as NULL instead of empty
        // text.
        return Bound(sqlite3_bind_text64(statement_, ++bound_, text.empty() ? "" : text.data(), text.size(),
                                         SQLITE_STATIC, SQLITE_UTF8));
    }
    Statement& Bytes(std::string_view bytes) {
        return Bound(sqlite3_bind_blob64(statement_, ++bound_, bytes.empty() ? "" : bytes.data(),
                                         bytes.size(), SQLITE_STATIC));
    }

    // Whether there is a row.
    bool Step() { return database_.Check(sqlite3_step(statement_)) == SQLITE_ROW; }
    std::int64_t NumberAt(int column) const { return sqlite3_column_int64(statement_, column); }
    std::string BytesAt(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement_, column)) : std::string();
    }

private:
    Statement& Bound(int result) {
        database_.Check(result);
        return *this;
    }

    Database& database_;
    sqlite3_stmt* statement_ = nullptr;
    int bound_ = 0;
};

Database::Database(const std::filesystem::path& file, Access access) : handle_(nullptr, &sqlite3_close) {
    const int flags = access == Access::ReadOnly
                          ? SQLITE_OPEN_READONLY
                          : SQLITE_OPEN_READWRITE | (access == Access::Create ? SQLITE_OPEN_CREATE : 0);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
    // Owned before the check, because SQLite usually gives a handle even when opening fails: it
    // carries the message and has to be closed.
    handle_.reset(opened);
    Check(result);
    if (access == Access::ReadOnly) return;

    // A damaged file must stay as it was found, so closing does not fold the log in. With an exclusive lock
    // the log needs no file of shared memory, which a full disk would refuse.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Execute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = NORMAL");
    if (access == Access::Create) {
        Execute(
            "CREATE TABLE IF NOT EXISTS entries (section INTEGER, key TEXT, value BLOB, checksum INTEGER, "
            "PRIMARY KEY (section, key))");
    }
}

void Database::ReadAll(const Visit& visit) {
    if (Statement check(*this, "PRAGMA quick_check"); !check.Step() || check.BytesAt(0) != "ok") {
        throw DatabaseError("its pages do not fit together", true);
    }
    // Rows reach `visit` as they are read, so a bad row throws after the earlier ones were passed
    // on.
    for (Statement rows(*this, "SELECT section, key, value, checksum FROM entries"); rows.Step();) {
        std::string key = rows.BytesAt(1), bytes = rows.BytesAt(2);
        if (Checksum(key, bytes) != rows.NumberAt(3))
            throw DatabaseError("a value does not match its checksum", true);
        visit(static_cast<int>(rows.NumberAt(0)), std::move(key), std::move(bytes));
    }
}

void Database::Transaction(const std::function<void()>& changes) {
    // Comes before BEGIN, since SQLite cannot switch to the log within a transaction. A failure is
    // ignored: the former journal mode then stays in use.
    if (!std::exchange(logging_, true))
        sqlite3_exec(handle_.get(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    Execute("BEGIN");
    try {
        changes();
        Execute("COMMIT");
    } catch (const DatabaseError&) {
        // The result is ignored, as SQLite may already have rolled back by itself; the caller gets
        // the first error.
        sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Put(int section, std::string_view key, std::string_view bytes) {
    Statement(*this, "INSERT OR REPLACE INTO entries VALUES (?, ?, ?, ?)")
        .Number(section)
        .Text(key)
        .Bytes(bytes)
        .Number(Checksum(key, bytes))
        .Step();
}

void Database::Erase(int section, std::string_view key) {
    Statement(*this, "DELETE FROM entries WHERE section = ? AND key = ?").Number(section).Text(key).Step();
}

void Database::CheckpointAndCopy(const std::filesystem::path& copy) {
    // Must run outside Transaction, as SQLite refuses VACUUM while one is open.
    Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    const std::string unfinished = copy.string() + ".unfinished";
    std::error_code error;
    // VACUUM INTO refuses a file that has content, so the leftover of an interrupted copy goes
    // first.
    std::filesystem::remove(unfinished, error);
    Statement(*this, "VACUUM INTO ?").Text(unfinished).Step();
    std::filesystem::rename(unfinished, copy, error);
    if (error) throw DatabaseError(error.message(), false);
}

void Database::Execute(const char* sql) {
    Check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr));
}

// The message belongs to the handle's latest call, so this has to come right after the call that
// failed.
int Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // SQLITE_ERROR is what a missing table gives: the statements themselves are sound.
    throw DatabaseError(sqlite3_errmsg(handle_.get()),
                        result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR);
}
