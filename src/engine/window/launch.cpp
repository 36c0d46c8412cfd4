#include "engine/window/launch.h"

#include "engine/core/assets.h"
#include "engine/render/bitmap.h"
#include "engine/render/survey.h"
#include "engine/save/save_store.h"

namespace engine {

Launch::Launch(Game game, const WindowOptions& options) {
    const FreshSave save(options.saveFile);
    try {
        open(std::move(game), options);
    } catch (...) {
        // The game has not been played, so a save that it has only just made is no one's.
        window_.reset();
        runtime_.reset();
        save.discard();
        throw;
    }
}

void Launch::open(Game game, const WindowOptions& options) {
    Machine machine = thisMachine(options.saveFile);
    machine.storeLink = options.storeLink;
    Owned<SDL_Surface> icon;
    // Nothing else touches the game until this is done, so it still has one thread at a time.
    std::future<void> building = std::async(std::launch::async, [&] {
        runtime_ = std::make_unique<Runtime>(std::move(game), std::move(machine));
        // The window's size is not known yet, so this bets on the usual one.
        loader_.request(picturesOfScene().onScreen, Detail::Half);
        // Opening the window takes longer than all of this, so the icon costs nothing here.
        if (!options.icon.empty())
            icon = bitmap::load(assets::file(Picture(options.icon).id()));
    });
    try {
        window_ = std::make_unique<Window>(options, loader_);
    } catch (const Error&) {
        // If both have failed, the game's trouble is the one to tell.
        building.get();
        throw;
    }
    building.get();
    window_->show(*runtime_, icon.get());
}

} // namespace engine
