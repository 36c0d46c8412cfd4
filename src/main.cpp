/*
 * Reads the command line, settles which save file to use and runs the game until it ends. The exit
 * code is 0 after a normal run, 2 for bad arguments and 1 for any other failure.
 */
#include "build_settings.h"
#include "engine/window/play.h"
#include "scenes/game.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

constexpr const char* name = "Scrapway";

} // namespace

int main(int argc, char** argv) try {
    engine::WindowOptions options{.title = name, .icon = "icon", .storeLink = build::storeLink};
    CLI::App app("Scrapway: armed cars, armed traffic, and zombies.", "scrapway");
    const CLI::Option* save =
        app.add_option("--save", options.saveFile, "Play on this saved game instead of your own")->type_name("FILE");
    app.add_flag("--fullscreen", options.fullscreen, "Fill the display");
    app.set_version_flag("--version", std::string(name) + ' ' + build::version);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // `--help` and `--version` arrive as exceptions too; they are caught here so that they do
        // not count as bad usage below.
        return app.exit(request);
    }

    // The player's own save is used only if `--save` was not given.
    if (save->count() == 0)
        options.saveFile = engine::userDataFolder("scrapway") / "save.db";
    engine::play(scenes::game(), options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "scrapway: " << error.what() << '\n';
    constexpr int badUsage = 2;
    if (dynamic_cast<const CLI::Error*>(&error))
        return badUsage;
    // A player who started the game from the desktop's menu has no terminal to read.
    engine::showFailure(name, error.what());
    return 1;
}
