#include "platform/window/window_buffer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>

#include <string_view>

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
#endif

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
#ifdef BRACKWIND_HAS_GLX
    if (const PFNGLXCOPYSUBBUFFERMESAPROC copy = find_part_copier()) {
        keeping_ = keeping::copies_parts;
        copy_part_ = [copy](pixel_rect part) {
            copy(glXGetCurrentDisplay(), glXGetCurrentDrawable(), part.x, part.y, part.w, part.h);
        };
        return;
    }
#endif
    if (egl_tells_age()) keeping_ = keeping::tells_age;
}

int window_buffer::picture_age() const {
    switch (keeping_) {
    case keeping::offscreen:
    case keeping::copies_parts: return 1;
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

void window_buffer::show(std::span<const pixel_rect> drawn, int height) const {
    if (keeping_ != keeping::copies_parts) return SDL_GL_SwapWindow(window_);
    for (const pixel_rect part : drawn) copy_part_({part.x, height - part.y - part.h, part.w, part.h});
}

}  // namespace brackwind
