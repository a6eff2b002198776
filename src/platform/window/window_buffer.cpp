#include "platform/window/window_buffer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#ifdef BRACKWIND_HAS_GLX
#include <GL/glx.h>
#include <GL/glxext.h>
#endif

namespace brackwind {
namespace {

bool lists(const char* extensions, std::string_view wanted) {
    for (std::string_view rest = extensions ? extensions : ""; !rest.empty();) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == wanted) return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

#ifdef BRACKWIND_HAS_GLX
// The part of the back buffer that it is given is copied to the window, and the back buffer keeps its
// content.
PFNGLXCOPYSUBBUFFERMESAPROC find_part_copier() {
    Display* const shown_on = glXGetCurrentDisplay();
    const GLXContext context = glXGetCurrentContext();
    if (!shown_on || !context) return nullptr;
    int screen = 0;
    if (glXQueryContext(shown_on, context, GLX_SCREEN, &screen) != Success ||
        !lists(glXQueryExtensionsString(shown_on, screen), "GLX_MESA_copy_sub_buffer"))
        return nullptr;
    return reinterpret_cast<PFNGLXCOPYSUBBUFFERMESAPROC>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
}

// While a copy is checked, an error of a request sent for it is noted here instead of ending the process;
// errors of earlier requests go on to the handler that was there before.
struct refusal_trap {
    unsigned long first_request = 0;
    bool refused = false;
    XErrorHandler earlier = nullptr;
};
refusal_trap trap;

int note_refusal(Display* shown_on, XErrorEvent* error) {
    if (error->serial >= trap.first_request) {
        trap.refused = true;
        return 0;
    }
    return trap.earlier ? trap.earlier(shown_on, error) : 0;
}

// The handler is the process's own, so it is set only for as long as the copy's answers are awaited.
bool copy_checked(PFNGLXCOPYSUBBUFFERMESAPROC copy, std::span<const pixel_rect> parts) {
    Display* const shown_on = glXGetCurrentDisplay();
    const GLXDrawable drawable = glXGetCurrentDrawable();
    if (!shown_on || !drawable) return false;
    trap.first_request = NextRequest(shown_on);
    trap.refused = false;
    trap.earlier = XSetErrorHandler(note_refusal);
    for (const pixel_rect part : parts) copy(shown_on, drawable, part.x, part.y, part.w, part.h);
    XSync(shown_on, False);
    XSetErrorHandler(trap.earlier);
    return !trap.refused;
}
#endif

bool egl_tells_age() {
    if (eglGetCurrentContext() == EGL_NO_CONTEXT) return false;
    return lists(eglQueryString(eglGetCurrentDisplay(), EGL_EXTENSIONS), "EGL_EXT_buffer_age");
}

}  // namespace

part_showing::part_showing(copier copy, std::function<void()> swap)
    : copy_(std::move(copy)), swap_(std::move(swap)) {}

int part_showing::picture_age(int width, int height) {
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        swaps_left_ = swaps_after_change;
    }
    return copying_ && swaps_left_ == 0 ? 1 : 0;
}

void part_showing::swap() {
    swap_();
    swaps_left_ = std::max(swaps_left_ - 1, 0);
}

void part_showing::show(std::span<const pixel_rect> drawn, int width, int height) {
    // A size that was not the frame's, or one that the platform may not hold yet, is shown whole.
    if (!copying_ || swaps_left_ > 0 || width != width_ || height != height_) {
        if (width != width_ || height != height_) picture_age(width, height);
        return swap();
    }
    std::vector<pixel_rect> parts;
    parts.reserve(drawn.size());
    for (const pixel_rect part : drawn) {
        const int left = std::max(part.x, 0);
        const int top = std::max(part.y, 0);
        const int right = std::min(part.x + part.w, width);
        const int bottom = std::min(part.y + part.h, height);
        if (left < right && top < bottom)
            parts.push_back({left, height - bottom, right - left, bottom - top});
    }
    if (parts.empty() || copy_(parts)) return;
    // The buffer still holds the whole frame, so a swap shows it.
    swaps_left_ = swaps_after_change;
    if (++refusals_ >= refusals_allowed) copying_ = false;
    swap();
}

window_buffer::window_buffer(SDL_Window* window, display_kind kind) : window_(window) {
    if (kind == display_kind::offscreen) {
        keeping_ = keeping::offscreen;
        return;
    }
#ifdef BRACKWIND_HAS_GLX
    if (const PFNGLXCOPYSUBBUFFERMESAPROC copy = find_part_copier()) {
        keeping_ = keeping::copies_parts;
        parts_.emplace([copy](std::span<const pixel_rect> parts) { return copy_checked(copy, parts); },
                       [window] { SDL_GL_SwapWindow(window); });
        return;
    }
#endif
    if (egl_tells_age()) keeping_ = keeping::tells_age;
}

int window_buffer::picture_age(int width, int height) {
    switch (keeping_) {
    case keeping::offscreen: return 1;
    case keeping::copies_parts: return parts_->picture_age(width, height);
    case keeping::tells_age: {
        EGLint age = 0;
        const bool told =
            eglQuerySurface(eglGetCurrentDisplay(), eglGetCurrentSurface(EGL_DRAW), EGL_BUFFER_AGE_EXT, &age);
        return told ? age : 0;
    }
    case keeping::unknown: return 0;
    }
    return 0;
}

void window_buffer::show(std::span<const pixel_rect> drawn, int width, int height) {
    if (keeping_ == keeping::copies_parts) return parts_->show(drawn, width, height);
    SDL_GL_SwapWindow(window_);
}

}  // namespace brackwind
