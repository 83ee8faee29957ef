/*
 * Writes and reads zip archives in memory through libzip, with failed checks thrown as
 * BundleError. Zip adds all entries, has libzip write them on closing, and reads the bytes back
 * from the output source. Unzip limits the number of files, checks each path, and lets all files
 * share one budget of bytes.
 */
#include "engine/bundles/zip_archive.h"

#include <zip.h>

#include <array>

#include "engine/core/files.h"
#include "engine/core/owned.h"

namespace {

using Source = Owned<zip_source_t, zip_source_free>;
using Archive = Owned<zip_t, zip_discard>;

constexpr zip_int64_t kMostFiles = 10000;
constexpr std::time_t kFixedDate = 946728000; // noon of the first day of 2000

void Demand(bool holds, std::string_view otherwise) {
    if (!holds) throw BundleError(std::string(otherwise));
}

// The bytes are borrowed, not copied, so they must outlive the source and any archive that reads
// from it.
Source InMemory(std::string_view bytes) {
    return Source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
}

Archive Open(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr));
    Demand(archive != nullptr, "it is no zip archive, or not a whole one");
    zip_source_keep(source.get()); // The archive has taken a share of it.
    return archive;
}

// Goes by what really comes out, since the sizes that an archive states may be lies.
std::string Extract(zip_t* archive, zip_int64_t index, std::size_t maxBytes) {
    const Owned<zip_file_t, zip_fclose> file(zip_fopen_index(archive, index, 0));
    Demand(file != nullptr, "one of its files cannot be opened");
    std::string contents;
    std::array<char, 1 << 14> piece;
    // zip_fread returns 0 at the end and -1 on an error, so the sign is checked before the count
    // is used.
    while (const zip_int64_t count = zip_fread(file.get(), piece.data(), piece.size())) {
        Demand(count > 0, "one of its files is damaged");
        Demand(contents.size() + count <= maxBytes, "it unpacks to more than a bundle may hold");
        contents.append(piece.data(), count);
    }
    return contents;
}

std::string ReadAll(const Source& source) {
    zip_stat_t status;
    Demand(zip_source_stat(source.get(), &status) == 0 && zip_source_open(source.get()) == 0,
           "it cannot be written");
    std::string bytes(status.size, '\0');
    zip_source_read(source.get(), bytes.data(), bytes.size());
    zip_source_close(source.get());
    return bytes;
}

} // namespace

std::string Zip(const ArchivedFiles& files) {
    const Source output = InMemory({});
    Archive archive = Open(output, ZIP_TRUNCATE);
    for (const auto& [path, contents] : files) {
        const Source input = InMemory(contents);
        const zip_int64_t index = zip_file_add(archive.get(), path.c_str(), input.get(), ZIP_FL_ENC_UTF_8);
        Demand(index >= 0, zip_strerror(archive.get()));
        // Adding took over the only reference, and this one is for the wrapper, which drops it at
        // the end of each round. libzip reads the input only on closing. A failed add takes
        // nothing, so this must come after the check.
        zip_source_keep(input.get());
        // With a fixed date, the time of packing does not change the bytes, and so not the hash of
        // a bundle either.
        zip_file_set_mtime(archive.get(), index, kFixedDate, 0);
    }
    // A failed close leaves the archive allocated, and its wrapper then discards it.
    Demand(zip_close(archive.get()) == 0, "it cannot be written");
    std::ignore = archive.release(); // Closing has freed it.
    return ReadAll(output);
}

ArchivedFiles Unzip(std::string_view bytes, std::size_t maxBytes) {
    const Archive archive = Open(InMemory(bytes), ZIP_RDONLY);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    Demand(count <= kMostFiles, "it has too many files");
    ArchivedFiles files;
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* path = zip_get_name(archive.get(), index, 0);
        Demand(path && StaysInsideFolder(path), "one of its paths leads outside");
        // Of a budget of 100, a file of 60 leaves 40 for the rest. Extract returns at most what is
        // left, so the unsigned value cannot wrap. A path that occurs twice keeps its later
        // contents, but both count.
        maxBytes -= (files[path] = Extract(archive.get(), index, maxBytes)).size();
    }
    return files;
}
