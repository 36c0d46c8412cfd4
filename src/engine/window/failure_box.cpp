#include "engine/window/window.h"

namespace engine {

void showFailure(const std::string& title, const std::string& message) {
    // Without a desktop there is nobody to see a box, nor to close it, and the terminal has been told already.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        return;
    // The box must not keep the game from being ended as any other program is.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    try {
        const Display display;
        // Where SDL has no way to show one, the terminal has still been told.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
    } catch (const Error&) {
        // The display named cannot be opened.
    }
}

} // namespace engine
