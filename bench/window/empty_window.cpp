// What any SDL program costs: a window of the game's size, with the renderer that SDL picks, that draws nothing.
// It prints a line after its first frame, and then, after as many frames as the game is given, its renderer, its
// main thread's CPU a frame and its peak memory.

#include "measures.h"

#include <SDL.h>

#include <cstdio>
#include <string>

namespace {

void frame(SDL_Renderer* renderer) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    }
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 || SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Window* window = SDL_CreateWindow("Empty", 0, 0, std::stoi(argv[1]), std::stoi(argv[2]), SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    frame(renderer);
    std::puts("first frame");
    std::fflush(stdout);
    const double began = threadMilliseconds();
    for (int count = 0; count < framesAfterTheFirst; ++count)
        frame(renderer);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    std::printf("%s %f %f\n", info.name, (threadMilliseconds() - began) / framesAfterTheFirst, megabytes("VmHWM"));
    SDL_Quit();
}
