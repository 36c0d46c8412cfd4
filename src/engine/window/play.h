#pragma once

#include "engine/runtime.h"

namespace engine {

struct WindowOptions {
    std::string title;
    /// A picture's name.
    std::string icon;
    std::filesystem::path saveFile;
    bool fullscreen = false;
    /// The game's page in its store; empty when it has none.
    std::string storeLink;
};

/// The real machine: its clock, language and network, and a seed of its own for every launch.
Machine thisMachine(std::filesystem::path saveFile);

/// Plays the game in a window until the player closes it or the game is asked to end (SIGTERM, SIGINT, or SIGHUP from
/// a closed terminal), and saves it then. Throws when either cannot be done. A display that goes away ends the process
/// on the spot, with the game saved and an exit code of 1.
void play(Game game, const WindowOptions& options);

/// Shows why the game cannot be played in a box of its own, when there is a display, until the player closes it.
void showFailure(const std::string& title, const std::string& message);

/// A folder of that name among the user's application data, created if need be.
std::filesystem::path userDataFolder(const std::string& name);

} // namespace engine
