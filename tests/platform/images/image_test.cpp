#include <gtest/gtest.h>

#include "platform/images/image_file.h"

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

}  // namespace
}  // namespace brackwind
