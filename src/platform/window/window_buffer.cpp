#include "platform/window/window_buffer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>

#include <algorithm>
#include <string_view>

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

bool egl_tells_age() {
    if (eglGetCurrentContext() == EGL_NO_CONTEXT) return false;
    return lists(eglQueryString(eglGetCurrentDisplay(), EGL_EXTENSIONS), "EGL_EXT_buffer_age");
}

}  // namespace

window_buffer::window_buffer(SDL_Window* window, display_kind kind) : window_(window) {
    if (kind == display_kind::offscreen) {
        keeping_ = keeping::offscreen;
        return;
    }
    if (egl_tells_age()) keeping_ = keeping::tells_age;
}

int window_buffer::picture_age() const {
    switch (keeping_) {
    case keeping::offscreen: return 1;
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

void window_buffer::show() const {
    SDL_GL_SwapWindow(window_);
}

}  // namespace brackwind
