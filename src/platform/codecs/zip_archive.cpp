#include "platform/codecs/zip_archive.h"

#include <zip.h>

#include <array>
#include <memory>
#include <mutex>

namespace brackwind {
namespace {

template <auto release>
struct released_by {
    void operator()(auto* handle) const { release(handle); }
};
using source_handle = std::unique_ptr<zip_source_t, released_by<zip_source_free>>;
using archive_handle = std::unique_ptr<zip_t, released_by<zip_discard>>;
using file_handle = std::unique_ptr<zip_file_t, released_by<zip_fclose>>;

// The library's own choice, 9, takes several times as long for next to nothing.
constexpr zip_uint32_t compression_level = 6;

source_handle borrow(std::string_view bytes) {
    return source_handle(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
}

// The archive takes a reference of its own, so the source can be read after the archive is closed.
archive_handle open_archive(const source_handle& source, int flags) {
    // The library fills in shared values on its first opening, and fails a thread that finds them half done.
    static std::mutex opening;
    const std::scoped_lock lock(opening);
    archive_handle archive(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr);
    if (archive) zip_source_keep(source.get());
    return archive;
}

bool add_entry(zip_t* archive, const zip_entry& entry) {
    const source_handle source = borrow(entry.bytes);
    const auto index = zip_file_add(archive, entry.name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0) return false;
    zip_source_keep(source.get());
    return zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, compression_level) == 0;
}

// Reads to the very end, which is where an entry's checksum is tested.
std::optional<std::string> read_all(auto read, auto* handle, std::size_t size_limit, std::string bytes = {}) {
    std::array<char, 16384> chunk{};
    while (const zip_int64_t count = read(handle, chunk.data(), chunk.size())) {
        if (count < 0 || bytes.size() + count > size_limit) return std::nullopt;
        bytes.append(chunk.data(), count);
    }
    return bytes;
}

}  // namespace

std::optional<std::string> make_zip(std::span<const zip_entry> entries) {
    const source_handle output = borrow({});
    archive_handle archive = open_archive(output, ZIP_TRUNCATE);
    if (!archive) return std::nullopt;
    for (const auto& entry : entries) {
        if (!add_entry(archive.get(), entry)) return std::nullopt;
    }
    if (zip_close(archive.get()) != 0) return std::nullopt;
    static_cast<void>(archive.release());  // closing has freed it

    if (zip_source_open(output.get()) != 0) return std::nullopt;
    // Made as large as the archive at once, so that a large one is never copied as it grows.
    zip_stat_t made;
    zip_stat_init(&made);
    std::string bytes;
    if (zip_source_stat(output.get(), &made) == 0 && (made.valid & ZIP_STAT_SIZE) != 0)
        bytes.reserve(made.size);
    return read_all(zip_source_read, output.get(), std::string::npos, std::move(bytes));
}

std::optional<std::string> extract_from_zip(std::string_view archive, const std::string& name,
                                            std::size_t size_limit) {
    const source_handle input = borrow(archive);
    const archive_handle opened = open_archive(input, ZIP_RDONLY);
    if (!opened) return std::nullopt;
    const file_handle file(zip_fopen(opened.get(), name.c_str(), 0));
    if (!file) return std::nullopt;
    return read_all(zip_fread, file.get(), size_limit);
}

}  // namespace brackwind
