#include <gtest/gtest.h>

#include "platform/images/image_file.h"
#include "support/cmyk_jpeg_file.h"
#include "support/hostile_picture.h"

namespace brackwind {
namespace {

TEST(image, stretches_with_hard_pixels_up_and_averages_down) {
    image pair(2, 1, color{200, 0, 0});
    pair.plot_color(1, 0, {0, 100, 0});
    const image larger = pair.stretched(6, 2);
    EXPECT_EQ(larger.at(2, 1), (color{200, 0, 0}));
    EXPECT_EQ(larger.at(3, 1), (color{0, 100, 0}));
    EXPECT_EQ(pair.stretched(1, 1).at(0, 0), (color{100, 50, 0}));

    // What cannot be seen must not darken its neighbour.
    pair.plot_color(1, 0, transparent);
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
        return bytes + "\xff\xd9";
    };
    EXPECT_TRUE(decode_image(jpeg(20)));
    EXPECT_FALSE(decode_image(jpeg(100)));
    // A phone may append a film to its photo.
    EXPECT_TRUE(decode_image(jpeg(1) + jpeg(100)));
}

TEST(image_file, a_jpeg_of_four_inks_gives_opaque_colours_whether_stored_plainly_or_inverted) {
    const std::pair<inks, color> mixes[] = {{{255, 0, 0, 0}, color::rgb(0, 255, 255)},
                                            {{0, 0, 0, 0}, white},
                                            {{0, 0, 0, 255}, black},
                                            {{0, 255, 255, 128}, color::rgb(127, 0, 0)}};
    constexpr inks cyan{255, 0, 0, 0};
    const auto near = [](color a, color b) {
        return a.a == b.a && std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
    };
    for (const bool adobe : {false, true}) {
        for (const auto& [mix, expected] : mixes) {
            SCOPED_TRACE(testing::Message() << "adobe " << adobe << ", " << expected.value());
            const auto picture = decode_image(cmyk_jpeg(32, 8, mix, adobe, &cyan));
            ASSERT_TRUE(picture);
            ASSERT_EQ(std::pair(picture->width(), picture->height()), std::pair(32, 8));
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
    constexpr std::size_t after_header = 33;
    // The decoder would give up at the second of these, were it shown them.
    const std::string texts = "\0\0\0\3zTXta\0\0crc!\0\0\0\0TEXTcrc!"s;
    EXPECT_EQ(decode_image(encode_png(picture)->insert(after_header, texts)), picture);
}

TEST(image_file, a_png_is_decoded_only_when_every_chunk_fits_in_the_file) {
    const std::string png = *encode_png(image(2, 2, white));
    constexpr std::size_t end_chunk = 12;
    constexpr std::size_t first_data_length = 33;
    std::string data_past_the_end = png;
    data_past_the_end.replace(first_data_length, 4, "\x7f\xff\xff\xff");
    const std::string refused[] = {png_claiming_more_than_it_holds(), data_past_the_end,
                                   png.substr(0, png.size() - end_chunk), png.substr(0, png.size() - 1)};
    for (const std::string& bytes : refused) EXPECT_FALSE(decode_image(bytes)) << bytes.size();

    // What follows the end chunk is none of the picture's business.
    EXPECT_EQ(decode_image(png + "trailing bytes"), image(2, 2, white));
}

}  // namespace
}  // namespace brackwind
