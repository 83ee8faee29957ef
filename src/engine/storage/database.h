#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

struct sqlite3;

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool isDamage)
        : std::runtime_error(message), damaged(isDamage) {}

    bool damaged; // as opposed to a disk that is full or cannot be written
};

// Rows of bytes by section and key in one SQLite file, each with a checksum. Everything throws DatabaseError.
class Database {
public:
    enum class Access { Create, Write, ReadOnly };
    using Visit = std::function<void(int section, std::string key, std::string bytes)>;

    Database(const std::filesystem::path& file, Access access);

    // Checks the whole file on the way.
    void ReadAll(const Visit& visit);

    // All of `changes` or none of it.
    void Transaction(const std::function<void()>& changes);
    void Put(int section, std::string_view key, std::string_view bytes);
    void Erase(int section, std::string_view key);

    // Folds the write-ahead log into the file, and replaces `copy` with the whole in one step.
    void CheckpointAndCopy(const std::filesystem::path& copy);

private:
    class Statement;

    void Execute(const char* sql);
    int Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
    bool logging_ = false; // The write-ahead log is switched on by the first change, so reading never writes.
};
