#include "platform/window/window_buffer.h"

#include <gtest/gtest.h>

#include <vector>

namespace brackwind {
namespace {

// A window that records what it was asked to show, and refuses copies while told to.
struct fake_window {
    std::vector<std::vector<pixel_rect>> copies;
    int swaps = 0;
    bool refusing = false;
    part_showing showing{[this](std::span<const pixel_rect> parts) {
                             copies.emplace_back(parts.begin(), parts.end());
                             return !refusing;
                         },
                         [this] { ++swaps; }};

    // One frame of this size, drawn in `drawn`; the age that the frame was drawn for.
    int frame(int width, int height, std::vector<pixel_rect> drawn) {
        const int age = showing.picture_age(width, height);
        showing.show(drawn, width, height);
        return age;
    }
};

TEST(PartShowing, SwapsWholeFramesUntilThePlatformHoldsTheNewSize) {
    fake_window window;
    for (const auto& [width, height] : {std::pair{960, 640}, std::pair{1500, 800}}) {
        const int swaps = window.swaps;
        EXPECT_EQ(window.frame(width, height, {{0, 0, width, height}}), 0);
        EXPECT_EQ(window.frame(width, height, {{0, 0, width, height}}), 0);
        EXPECT_EQ(window.swaps, swaps + 2);
        EXPECT_EQ(window.frame(width, height, {{10, 20, 30, 40}}), 1);
        EXPECT_EQ(window.swaps, swaps + 2);
    }
    // Counted from the bottom left of the 800 rows that the buffer has after the resize.
    ASSERT_EQ(window.copies.size(), 2u);
    EXPECT_EQ(window.copies[1], (std::vector<pixel_rect>{{10, 800 - 60, 30, 40}}));
}

TEST(PartShowing, ClipsPartsToTheBufferAndSwapsASizeThatWasNotTheFrames) {
    fake_window window;
    window.frame(200, 100, {});
    window.frame(200, 100, {});
    window.frame(200, 100, {{-10, 90, 50, 30}, {300, 0, 10, 10}});
    ASSERT_EQ(window.copies.size(), 1u);
    EXPECT_EQ(window.copies[0], (std::vector<pixel_rect>{{0, 0, 40, 10}}));

    // The window grew between the frame's drawing and its showing.
    const int swaps = window.swaps;
    EXPECT_EQ(window.showing.picture_age(200, 100), 1);
    window.showing.show(std::vector<pixel_rect>{{0, 0, 5, 5}}, 200, 120);
    EXPECT_EQ(window.swaps, swaps + 1);
    EXPECT_EQ(window.copies.size(), 1u);
    EXPECT_EQ(window.frame(200, 120, {{0, 0, 5, 5}}), 0);
}

TEST(PartShowing, ARefusedCopyIsSwappedAndRepeatedRefusalsEndCopying) {
    fake_window window;
    window.frame(200, 100, {});
    window.frame(200, 100, {});
    window.refusing = true;
    for (int refusal = 1; refusal <= 3; ++refusal) {
        const int swaps = window.swaps;
        EXPECT_EQ(window.frame(200, 100, {{0, 0, 5, 5}}), 1);
        EXPECT_EQ(window.swaps, swaps + 1) << "the refused frame is still shown";
        EXPECT_EQ(window.frame(200, 100, {{0, 0, 200, 100}}), 0);
    }
    EXPECT_FALSE(window.showing.copies());
    const auto copies = window.copies.size();
    EXPECT_EQ(window.frame(200, 100, {{0, 0, 5, 5}}), 0);
    EXPECT_EQ(window.copies.size(), copies);
}

}  // namespace
}  // namespace brackwind
