// clearswap [--width W] [--height H] [--seconds S]: clears and swaps as fast as the driver
// lets it and prints "clearswap: N frames in S s, F frames per second". No GL link: the two
// entry points come through SDL, as in the game.
#include <SDL.h>
#include <SDL_opengl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
using ClearColorFn = void(APIENTRY*)(GLfloat, GLfloat, GLfloat, GLfloat);
using ClearFn = void(APIENTRY*)(GLbitfield);

int Arg(int argc, char** argv, const char* name, int fallback) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) {
            const int v = std::atoi(argv[i + 1]);
            return v > 0 ? v : fallback;
        }
    return fallback;
}
}  // namespace

int main(int argc, char** argv) {
    const int w = Arg(argc, argv, "--width", 1280);
    const int h = Arg(argc, argv, "--height", 720);
    const int seconds = Arg(argc, argv, "--seconds", 10);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "clearswap: no video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* win = SDL_CreateWindow("clearswap", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       w, h, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    SDL_GLContext ctx = win ? SDL_GL_CreateContext(win) : nullptr;
    if (!ctx) {
        std::fprintf(stderr, "clearswap: no OpenGL 3.3 context: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_GL_SetSwapInterval(0);
    auto clearColor = reinterpret_cast<ClearColorFn>(SDL_GL_GetProcAddress("glClearColor"));
    auto clear = reinterpret_cast<ClearFn>(SDL_GL_GetProcAddress("glClear"));
    if (!clearColor || !clear) {
        std::fprintf(stderr, "clearswap: glClear not found\n");
        return 1;
    }
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 start = SDL_GetPerformanceCounter();
    const Uint64 end = start + freq * static_cast<Uint64>(seconds);
    long frames = 0;
    bool quit = false;
    while (!quit && SDL_GetPerformanceCounter() < end) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            quit = quit || e.type == SDL_QUIT;
        clearColor(0.2f, 0.3f, 0.4f, 1.0f);
        clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SDL_GL_SwapWindow(win);
        ++frames;
    }
    const double secs =
        static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(freq);
    std::printf("clearswap: %ld frames in %.2f s, %.1f frames per second\n", frames, secs,
                static_cast<double>(frames) / secs);
    SDL_GL_DeleteContext(ctx);
    SDL_DestroyWindow(win);
    SDL_Quit();
    return 0;
}
