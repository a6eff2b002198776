// A window, or its stand-in in memory, with the OpenGL context and the renderer that draw into it.
#pragma once

#include <functional>
#include <memory>

#include "platform/graphics/painter.h"
#include "platform/graphics/renderer.h"
#include "platform/system/device.h"
#include "platform/window/window_buffer.h"

struct SDL_Window;

namespace brackwind {

class display {
public:
    // Throws std::runtime_error, with a line for the user, when there is no usable display or OpenGL.
    display(device& services, display_kind kind, int width, int height);
    ~display();

    // False when the picture asked for is the one on show, which then stays as it is.
    bool draw(const std::function<void(painter&)>& picture);
    // Of what was drawn last; where the frame was drawn only in part, only that part may be sent to the
    // window.
    void present();
    // The next picture is drawn whatever it is: the one on show was exposed, resized or moved.
    void invalidate() { renderer_->invalidate(); }
    void finish() { renderer_->finish(); }
    // Of what was drawn last, as long as it has not been presented since.
    image read_pixels() { return renderer_->read_pixels(); }
    // Where the picture drawn last was drawn: the whole display, or the parts in which it changed.
    std::span<const pixel_rect> drawn_parts() const { return renderer_->drawn_parts(); }
    // What the renderer keeps from frame to frame, for a look inside.
    const text_memo& texts() const { return renderer_->texts(); }

    bool is_hidden() const;
    // From the window's coordinates to the design space, and the window's size in the former.
    point to_design_space(point in_window) const;
    point window_size() const;
    SDL_Window* window() const { return window_.get(); }

private:
    struct video_system {
        explicit video_system(display_kind kind);
        video_system(const video_system&) = delete;
        video_system& operator=(const video_system&) = delete;
        ~video_system();
    };

    device& device_;
    video_system video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    std::unique_ptr<renderer> renderer_;
    std::unique_ptr<window_buffer> buffer_;
};

}  // namespace brackwind
