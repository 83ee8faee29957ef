/*
 * Appends timestamped JSON lines, moving a full file aside first, and reads both files back in
 * order.
 */
#include "outside/journal.h"

#include <fstream>

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

void Journal::Append(Json record) {
    std::error_code error;
    // A file that does not exist yet sets the error, which skips the move.
    if (const auto size = std::filesystem::file_size(file_, error); !error && size >= kLimit) {
        std::filesystem::rename(file_, Previous(), error);
    }
    record.Set("time", Time::Utc().time_since_epoch().count());
    // Flushing before the test brings a failed write to light here rather than in the destructor,
    // where it would go unnoticed.
    if (std::ofstream(file_, std::ios::app) << record.Dump() << '\n' << std::flush) return;
    if (!std::exchange(reported_, true))
        Log::Warning("Cannot write {}; its records are dropped.", file_.string());
}

std::vector<Json> Journal::ReadAll() const {
    std::vector<Json> records;
    for (const std::filesystem::path& file : {Previous(), file_}) {
        for (const std::string& line : Split(ReadFile(file).value_or(""), '\n')) {
            if (std::optional<Json> record = Json::TryParse(line)) records.push_back(std::move(*record));
        }
    }
    return records;
}
