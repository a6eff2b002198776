/*
 * Pushes SDL events through the pump and checks which of them cause an unchanged picture to be
 * drawn again. Both tests go through one helper: it draws until the display reports nothing to do,
 * pushes an event, pumps it, then asks for the same picture once more and returns whether it was
 * drawn. The display is offscreen, but the events pass through SDL's own queue.
 */
#include "platform/window/event_pump.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace brackwind {
namespace {

struct picture_spoiling : testing::Test {
    // Whether the frame after `happened`, which asks for the picture on show, is drawn.
    bool redrawn_after(const SDL_Event& happened) {
        // The second call must report that nothing was drawn; only then does a true from the last
        // call show the effect of the event.
        draw();
        EXPECT_FALSE(draw());
        // SDL_PushEvent takes a pointer to non-const, so a copy is sent.
        SDL_Event sent = happened;
        EXPECT_EQ(SDL_PushEvent(&sent), 1);
        EXPECT_TRUE(events.pump());
        return draw();
    }
    bool redrawn_after_window_event(SDL_WindowEventID change) {
        SDL_Event happened{};
        happened.window = {.type = SDL_WINDOWEVENT,
                           .windowID = SDL_GetWindowID(screen.window()),
                           .event = static_cast<Uint8>(change)};
        return redrawn_after(happened);
    }
    bool draw() {
        return screen.draw([](painter& paint) { paint.fill_rect({10, 10, 100, 100}, white); });
    }

    // The order of these members counts: the display is built from the device, and the pump from
    // both.
    device services{{}, random_generator(1), audio_output::none};
    display screen{services, display_kind::offscreen, 960, 640};
    event_pump events{services, screen};
};

// What the window shows may be gone or wrong after these, though the picture asked for is the same.
TEST_F(picture_spoiling, a_window_shown_exposed_resized_or_moved_to_another_display_is_drawn_again) {
    ASSERT_TRUE(events.pump());
    for (const SDL_WindowEventID spoiler :
         {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_RESIZED,
          SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_RESTORED,
          SDL_WINDOWEVENT_DISPLAY_CHANGED}) {
        EXPECT_TRUE(redrawn_after_window_event(spoiler)) << static_cast<int>(spoiler);
    }
    for (const Uint32 spoiler : {Uint32{SDL_RENDER_TARGETS_RESET}, Uint32{SDL_APP_DIDENTERFOREGROUND}}) {
        SDL_Event happened{};
        happened.type = spoiler;
        EXPECT_TRUE(redrawn_after(happened)) << spoiler;
    }
}

TEST_F(picture_spoiling, a_window_that_is_only_moved_or_focused_is_not_drawn_again) {
    ASSERT_TRUE(events.pump());
    for (const SDL_WindowEventID harmless : {SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_FOCUS_GAINED,
                                             SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_ENTER}) {
        EXPECT_FALSE(redrawn_after_window_event(harmless)) << static_cast<int>(harmless);
    }
}

}  // namespace
}  // namespace brackwind
