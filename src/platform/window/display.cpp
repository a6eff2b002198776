/*
 * Opens a window with an OpenGL ES 3.0 context and draws pictures into it through the renderer.
 * For each frame, draw() tells the renderer how old the buffer's content is, lets the caller paint
 * and reports whether a frame was drawn; present() then hands the drawn parts to the buffer to be
 * shown. Both the renderer and the buffer are made after the context, on which they depend.
 */
#include "platform/window/display.h"

#include <SDL.h>

#include <stdexcept>

#ifdef __has_feature
#if __has_feature(address_sanitizer)
#define CHECKS_FOR_LEAKS
#endif
#endif

#if defined(CHECKS_FOR_LEAKS) || defined(__SANITIZE_ADDRESS__)
// The graphics driver keeps a few blocks in globals. Were it unloaded, the leak check would take them for
// lost.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif

namespace brackwind {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

SDL_Window* open_window(int width, int height) {
    // SDL reads these attributes when it creates a window, so they have to be set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* const window =
        SDL_CreateWindow("Brackwind", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) fail("cannot open a window with OpenGL ES 3.0");
    return window;
}

}  // namespace

display::video_system::video_system(display_kind kind) {
    // Otherwise SDL would report a finger as a mouse press too, and the event pump would pass on
    // one touch twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (kind == display_kind::offscreen) {
        // The override wins even over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
        // There can be no Wayland, and its library would complain of being tried.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no usable display");

    // Finding no display, SDL falls back on one that nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL_GetHint also sees the environment variable, so a driver that was asked for is accepted;
    // only an unasked fallback is an error.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // A constructor that throws gets no destructor call, so SDL is shut down here.
        SDL_Quit();
        throw std::runtime_error("no usable display (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
}

display::video_system::~video_system() {
    // SDL counts the starts of a subsystem, so other displays keep theirs.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

display::display(device& services, display_kind kind, int width, int height)
    : device_(services),
      video_(kind),
      window_(open_window(width, height), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
    if (!context_) fail("OpenGL ES 3.0 is not available");
    // Creating the context also made it current, which window_buffer's constructor needs.
    renderer_ = std::make_unique<renderer>(device_.graphics);
    buffer_ = std::make_unique<window_buffer>(window_.get(), kind);
}

// Its objects must be released in its own context, and a process may hold several displays.
display::~display() {
    // This body runs before the members are destroyed, so the renderer still finds its context
    // current.
    SDL_GL_MakeCurrent(window_.get(), context_.get());
}

bool display::draw(const std::function<void(painter&)>& picture) {
    SDL_GL_MakeCurrent(window_.get(), context_.get());
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    renderer_->set_picture_age(buffer_->picture_age(width, height));
    {
        // The block ends the painter's life before frame_drawn() is asked.
        painter paint(*renderer_, device_.fonts, width, height);
        picture(paint);
    }
    return renderer_->frame_drawn();
}

void display::present() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    buffer_->show(renderer_->drawn_parts(), width, height);
}

bool display::is_hidden() const {
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

point display::window_size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

point display::to_design_space(point in_window) const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    const pixel_rect picture = picture_area(width, height);
    // On a high-density screen a window 800 wide may have 1600 pixels, giving 2 pixels per unit.
    // If the picture starts at pixel 100, window x 50 becomes design x 0, and anything further
    // left is negative.
    const float pixels_per_unit = width / window_size().x;
    return {(in_window.x * pixels_per_unit - picture.x) * design_space.w / picture.w,
            (in_window.y * pixels_per_unit - picture.y) * design_space.h / picture.h};
}

}  // namespace brackwind
