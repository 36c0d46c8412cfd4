// What any SDL program costs: a window of the game's size that draws nothing.
// It prints a line after its first frame, and its peak memory at the end.

#include "measures.h"

#include <SDL.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3 || SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Window* window = SDL_CreateWindow("Empty", 0, 0, std::stoi(argv[1]), std::stoi(argv[2]), 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    for (int frame = 0; frame < 30; ++frame) {
        SDL_PumpEvents();
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (frame == 0) {
            std::puts("first frame");
            std::fflush(stdout);
        }
    }
    std::printf("%f\n", megabytes("VmHWM"));
    SDL_Quit();
}
