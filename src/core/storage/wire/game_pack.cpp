/*
 * Writes a pack as a two-byte count and then, for each entry, a one-byte name length, the name, a
 * three-byte size and the bytes; decoding reads the same order back.
 */
#include "core/storage/wire/game_pack.h"

#include "core/storage/wire/byte_stream.h"
#include "platform/base/text.h"

namespace brackwind {

std::optional<std::string> encode_pack(std::span<const pack_entry> entries) {
    if (entries.size() > 0xffff) return std::nullopt;
    std::string pack;
    append_number(pack, entries.size(), 2);
    for (const auto& entry : entries) {
        const std::string name = to_latin1(entry.name.text());
        // Turning the name back shows whether Latin-1 could hold it: a character that it lacks
        // does not survive the round trip.
        const bool fits =
            name.size() <= 0xff && from_latin1(name) == entry.name.text() && entry.bytes.size() <= 0xffffff;
        if (!fits) return std::nullopt;
        append_number(pack, name.size(), 1);
        pack += name;
        append_number(pack, entry.bytes.size(), 3);
        pack += entry.bytes;
    }
    return pack;
}

decoded_pack decode_pack(std::string_view pack) {
    byte_reader reader(pack);
    std::vector<pack_entry> entries;
    for (int left = reader.number(2); left > 0; --left) {
        const auto name = plain_file_name::from(from_latin1(reader.take(reader.number(1))));
        const std::string_view bytes = reader.take(reader.number(3));
        // Tested after both reads, so that an entry cut short is not kept.
        if (!name || reader.ran_short()) return {std::move(entries), true};
        entries.push_back({*name, bytes});
    }
    // An empty pack reads as zero entries, so the loop never runs and only this reports it as
    // broken.
    return {std::move(entries), reader.ran_short()};
}

}  // namespace brackwind
