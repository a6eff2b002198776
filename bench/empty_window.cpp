// The yardstick for start-up and memory: an OpenGL window that shows one cleared frame. Like the driver, it
// answers each line of its input with "ok".
#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>

int main() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    if (!SDL_GL_CreateContext(SDL_CreateWindow("", 0, 0, 960, 640, SDL_WINDOW_OPENGL))) return 1;
    for (int typed = 0; (typed = std::getchar()) != EOF;) {
        if (typed != '\n') continue;
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glFinish();
        std::puts("ok");
        std::fflush(stdout);
    }
}
