/*
 * Checks stretching, and decoding of PNG and JPEG data that is whole, damaged or costly to unpack.
 * The helpers build PNG files from the bytes up: word writes numbers, chunk wraps data with its
 * length and checksum, header fills the first chunk, and png_of joins them. A test can thus spoil
 * one thing and keep the rest valid, so that a refusal has a single cause.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include "platform/images/image_file.h"
#include "platform/images/png_chunks.h"
#include "support/cmyk_jpeg_file.h"
#include "support/hostile_picture.h"

namespace brackwind {
namespace {

using namespace std::string_literals;

// Highest byte first, as PNG stores its numbers: 258 becomes 0, 0, 1, 2.
std::string word(std::uint32_t value) {
    std::string bytes;
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift & 0xff);
    return bytes;
}

// The length counts the data alone, while the checksum covers the type as well.
std::string chunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    return word(static_cast<std::uint32_t>(data.size())) + body +
           word(static_cast<std::uint32_t>(
               crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

// Always 13 bytes: two sizes of 4, depth, colour type, two zeros for the compression and filter
// methods, and the interlace method. The s suffix is needed, since a plain literal would end at
// its first zero.
std::string header(std::uint32_t width, std::uint32_t height, char depth, char colour, char interlace = 0) {
    return word(width) + word(height) + depth + colour + "\0\0"s + interlace;
}

// Takes the data chunk by chunk, so that one stream may be split over several or be left out
// altogether.
std::string png_of(const std::string& header_data, const std::vector<std::string>& data_chunks) {
    std::string png = "\x89PNG\r\n\x1a\n"s + chunk("IHDR", header_data);
    for (const std::string& data : data_chunks) png += chunk("IDAT", data);
    return png + chunk("IEND", "");
}

std::string packed(const std::string& bytes) {
    std::string stream(compressBound(bytes.size()), '\0');
    // Goes in as the room there is and comes back as the bytes written, to which the stream is
    // then cut.
    uLongf length = stream.size();
    compress2(reinterpret_cast<Bytef*>(stream.data()), &length, reinterpret_cast<const Bytef*>(bytes.data()),
              bytes.size(), Z_BEST_COMPRESSION);
    stream.resize(length);
    return stream;
}

// A stream of rows with `count` stored blocks of nothing ahead of them.
std::string with_empty_blocks(std::string stream, int count) {
    std::string empty;
    while (count-- > 0) empty += "\0\0\0\xff\xff"s;
    // Past the two bytes of the zlib header. Each empty block takes 5 bytes and ends on a whole
    // byte, so the blocks that follow can still be read.
    return stream.insert(2, empty);
}

TEST(image, stretches_with_hard_pixels_up_and_averages_down) {
    image pair(2, 1, color{200, 0, 0});
    pair.plot_color(1, 0, {0, 100, 0});
    const image larger = pair.stretched(6, 2);
    // Each pixel becomes three columns wide: 0 to 2 are red and 3 to 5 green, with a hard border
    // between them.
    EXPECT_EQ(larger.at(2, 1), (color{200, 0, 0}));
    EXPECT_EQ(larger.at(3, 1), (color{0, 100, 0}));
    EXPECT_EQ(pair.stretched(1, 1).at(0, 0), (color{100, 50, 0}));

    // What cannot be seen must not darken its neighbour.
    pair.plot_color(1, 0, transparent);
    // The colour is weighted by alpha and stays at 200, while alpha itself is averaged: 255 and 0
    // give 127.5, rounded up to 128.
    EXPECT_EQ(pair.stretched(1, 1).at(0, 0), (color{200, 0, 0, 128}));
}

TEST(image_file, a_png_comes_back_exactly) {
    image picture(3, 2);
    picture.plot_color(0, 0, {1, 2, 3});
    picture.plot_color(2, 1, {250, 100, 50, 77});
    EXPECT_EQ(decode_image(*encode_png(picture)), picture);
}

TEST(image_file, refuses_other_formats_damage_and_vast_headers) {
    using namespace std::string_literals;
    const std::string png = *encode_png(image(8, 8, white));
    EXPECT_FALSE(decode_image(png.substr(0, 40)));
    // The second argument limits the number of pixels: 8 by 8 is 64, so 64 is just enough and 63
    // is not.
    EXPECT_TRUE(decode_image(png, 64));
    EXPECT_FALSE(decode_image(png, 63));
    EXPECT_FALSE(decode_image("P6 1 1 255 abc"));
    EXPECT_FALSE(decode_image("\xff\xd8\xff\xc0\x00\x11\x08\xff\xff\xff\xff\x03"s));
}

TEST(image_file, refuses_a_jpeg_that_goes_over_its_picture_without_end) {
    using namespace std::string_literals;
    // One grey pixel, progressive: the tables and the frame header, then the same scan again and again.
    const auto jpeg = [](int scans) {
        std::string bytes = "\xff\xd8\xff\xdb\x00\x43\x00"s + std::string(64, 1) +
                            "\xff\xc2\x00\x0b\x08\x00\x01\x00\x01\x01\x01\x11\x00"s +
                            "\xff\xc4\x00\x14\x00\x01"s + std::string(16, 0);
        while (scans-- > 0) bytes += "\xff\xda\x00\x08\x01\x01\x00\x00\x00\x00\x7f"s;
        // The end marker closes the first picture when two files are joined, so the scans of the
        // second do not count against it.
        return bytes + "\xff\xd9";
    };
    EXPECT_TRUE(decode_image(jpeg(20)));
    EXPECT_FALSE(decode_image(jpeg(100)));
    // A phone may append a film to its photo.
    EXPECT_TRUE(decode_image(jpeg(1) + jpeg(100)));
}

TEST(image_file, a_jpeg_of_four_inks_gives_opaque_colours_whether_stored_plainly_or_inverted) {
    // 255 is full ink. In the last mix magenta and yellow leave only red, and black of 128 dims
    // that to 255 - 128 = 127.
    const std::pair<inks, color> mixes[] = {{{255, 0, 0, 0}, color::rgb(0, 255, 255)},
                                            {{0, 0, 0, 0}, white},
                                            {{0, 0, 0, 255}, black},
                                            {{0, 255, 255, 128}, color::rgb(127, 0, 0)}};
    constexpr inks cyan{255, 0, 0, 0};
    // JPEG loses a little, so each colour may be off by 2; alpha must match exactly.
    const auto near = [](color a, color b) {
        return a.a == b.a && std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
    };
    for (const bool adobe : {false, true}) {
        for (const auto& [mix, expected] : mixes) {
            SCOPED_TRACE(testing::Message() << "adobe " << adobe << ", " << expected.value());
            const auto picture = decode_image(cmyk_jpeg(32, 8, mix, adobe, &cyan));
            ASSERT_TRUE(picture);
            ASSERT_EQ(std::pair(picture->width(), picture->height()), std::pair(32, 8));
            // The picture starts in cyan and goes on in the mix, so one that is mirrored or of a
            // single colour fails.
            EXPECT_PRED2(near, picture->at(3, 7), color::rgb(0, 255, 255));
            EXPECT_PRED2(near, picture->at(16, 0), expected);
            EXPECT_PRED2(near, picture->at(31, 7), expected);
        }
    }
    EXPECT_FALSE(decode_image(cmyk_jpeg(32, 8, cyan, true).substr(0, 200)));
}

TEST(image_file, a_png_is_decoded_without_its_texts) {
    using namespace std::string_literals;
    const image picture(2, 2, white);
    // The signature of 8 bytes and the header chunk of 25: length, type, 13 bytes of data and
    // checksum.
    constexpr std::size_t after_header = 33;
    // The decoder would give up at the second of these, were it shown them.
    const std::string texts = "\0\0\0\3zTXta\0\0crc!\0\0\0\0TEXTcrc!"s;
    // The capital T that begins the second type marks a chunk a decoder must understand. Both
    // chunks have the letters crc! where a checksum belongs, and the picture must come back all
    // the same.
    EXPECT_EQ(decode_image(encode_png(picture)->insert(after_header, texts)), picture);
}

TEST(image_file, a_png_is_decoded_only_when_every_chunk_fits_in_the_file) {
    const std::string png = *encode_png(image(2, 2, white));
    // An empty chunk is still 12 bytes: length, type and checksum.
    constexpr std::size_t end_chunk = 12;
    constexpr std::size_t first_data_length = 33;
    std::string data_past_the_end = png;
    // Claims 2147483647 bytes for the chunk that follows the header, far more than the file has.
    data_past_the_end.replace(first_data_length, 4, "\x7f\xff\xff\xff");
    const std::string refused[] = {png_claiming_more_than_it_holds(), data_past_the_end,
                                   png.substr(0, png.size() - end_chunk), png.substr(0, png.size() - 1)};
    for (const std::string& bytes : refused) EXPECT_FALSE(decode_image(bytes)) << bytes.size();

    // What follows the end chunk is none of the picture's business.
    EXPECT_EQ(decode_image(png + "trailing bytes"), image(2, 2, white));
}

// Every byte of compressed data may unpack to a thousand, so only the rows themselves are unpacked.
TEST(image_file, a_png_is_decoded_without_unpacking_more_than_its_rows) {
    const std::string white_rows = "\0\xff\xff\xff\xff"s;  // one RGBA pixel after its filter byte
    const std::string rows = packed(white_rows);
    const std::string one_pixel = header(1, 1, 8, 6);
    const std::string damaged_checksum = [&] {
        std::string png = png_of(one_pixel, {rows});
        // The last byte of the data chunk's checksum, just ahead of the 12 bytes of the end chunk.
        // The rows themselves stay intact.
        png[png.size() - 12 - 1] ^= 1;
        return png;
    }();
    // The stream that breaks off lacks only the last byte of its own checksum, so the rows could
    // be had in full and it is refused even so. The 20,000 empty blocks add 100,000 bytes that
    // unpack to nothing; the 100 further down, 500 bytes, are let through.
    const std::pair<const char*, std::string> refused[] = {
        {"rows that go on", png_of(one_pixel, {packed(white_rows + std::string(1 << 20, '\0'))})},
        {"rows that end short", png_of(one_pixel, {packed(white_rows.substr(0, 4))})},
        {"a stream that breaks off", png_of(one_pixel, {rows.substr(0, rows.size() - 1)})},
        {"data far beyond the rows", png_of(one_pixel, {rows, std::string(80'000, '\0')})},
        {"a long run of empty blocks", png_of(one_pixel, {with_empty_blocks(rows, 20'000)})},
        {"a damaged data chunk", damaged_checksum},
        {"no data", png_of(one_pixel, {})},
    };
    for (const auto& [name, png] : refused) {
        EXPECT_FALSE(png_picture_chunks(png)) << name;
        EXPECT_FALSE(decode_image(png)) << name;
    }

    std::vector<std::string> bytewise;
    for (const char byte : rows) bytewise.emplace_back(1, byte);
    // Holds a second stream that would unpack to a megabyte, which must be neither unpacked nor
    // handed on.
    const std::string after_the_rows = "not a picture"s + packed(std::string(1 << 20, '\0'));
    const std::string few_empty_blocks = with_empty_blocks(rows, 100);
    // Each with the stream that the decoder is shown, in one data chunk that ends where the stream ends.
    const std::tuple<const char*, std::string, std::string> decoded[] = {
        {"a few empty blocks", png_of(one_pixel, {few_empty_blocks}), few_empty_blocks},
        {"bytes after the stream", png_of(one_pixel, {rows + after_the_rows}), rows},
        {"a chunk after the stream", png_of(one_pixel, {rows, after_the_rows}), rows},
        {"a chunk for each byte", png_of(one_pixel, bytewise), rows},
    };
    for (const auto& [name, png, stream] : decoded) {
        EXPECT_EQ(png_picture_chunks(png), png_of(one_pixel, {stream})) << name;
        EXPECT_EQ(decode_image(png), image(1, 1, white)) << name;
    }
}

// Worked out by hand, pass by pass: the rows of an interlaced picture hold each pass's filter bytes.
TEST(image_file, a_png_header_gives_the_size_of_its_rows_unpacked) {
    // Each row is rounded up to whole bytes and has one filter byte. 9 pixels of 1 bit take 2
    // bytes, so 3 rows give 3 * 3 = 9. An interlaced 8 by 8 picture has 15 rows over its seven
    // passes, so 64 + 15 = 79. Passes without pixels add nothing, which is why 1 by 1 stays at 5.
    const std::pair<std::string, std::uint64_t> sizes[] = {
        {header(1, 1, 8, 6), 5},     {header(1, 1, 8, 6, 1), 5}, {header(8, 8, 8, 0), 72},
        {header(8, 8, 8, 0, 1), 79}, {header(9, 3, 1, 0), 9},    {header(3, 2, 16, 2), 38},
        {header(5, 5, 4, 3, 1), 27}, {header(2, 1, 16, 4), 9},
    };
    for (const auto& [header_data, size] : sizes) {
        EXPECT_EQ(png_unpacked_size(header_data), size) << size;
        // The decoder agrees: it is given exactly this many bytes.
        std::string png = png_of(header_data, {packed(std::string(size, '\0'))});
        constexpr std::size_t after_header = 33;
        // Byte 9 is the colour type, and 3 needs a palette. 48 bytes are 16 colours, all that 4
        // bits can name.
        if (header_data[9] == 3) png.insert(after_header, chunk("PLTE", std::string(48, '\0')));
        EXPECT_TRUE(decode_image(png)) << size;
    }
    // In turn: no width, a depth of 7, RGB at 4 bits, an unknown colour type, an unknown interlace
    // method, and a palette at 16 bits.
    const std::string refused[] = {header(0, 1, 8, 6), header(1, 1, 7, 6),    header(1, 1, 4, 2),
                                   header(1, 1, 8, 5), header(1, 1, 8, 6, 2), header(1, 1, 16, 3)};
    for (const std::string& header_data : refused) EXPECT_FALSE(png_unpacked_size(header_data));
}

}  // namespace
}  // namespace brackwind
