/*
 * Reads the options, builds one driver, then answers each line of standard input until it ends,
 * and finishes the runtime. Exceptions that reach the end of `main` are told on standard error and
 * set the exit code.
 */
#include "playtest/commands.h"
#include "scenes/game.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

// The exit code for a bad command line; other failures give 1.
constexpr int badUsage = 2;

engine::Vec2 parseSize(const std::string& text) {
    std::istringstream stream(text);
    int width = 0;
    int height = 0;
    char times = 0;
    stream >> width >> times >> height;
    // Reading the height must reach the end of the text, so "540x960px" is refused. Both sides
    // must lie within 16 to 8192.
    if (!stream || !stream.eof() || times != 'x' || std::min(width, height) < 16 || std::max(width, height) > 8192)
        throw CLI::ValidationError("--size", "\"" + text + "\" is not a size such as 540x960");
    return {static_cast<float>(width), static_cast<float>(height)};
}

} // namespace

int main(int argc, char** argv) try {
    playtest::Options options;
    CLI::App app("Plays Scrapway without a window: one command a line in, one line of JSON out.", "playtest");
    app.add_option("--save", options.save, "The saved game")->type_name("FILE")->required();
    app.add_option("--seed", options.seed, "The seed of the random source")->capture_default_str();
    app.add_option_function<std::string>(
        "--size", [&](const std::string& text) { options.size = parseSize(text); }, "The upright screen, as 540x960");
    app.add_option("--fps", options.fps, "Frames a second")->check(CLI::Range(1, 10000))->capture_default_str();
    app.add_option("--clock", options.clock,
                   "The device's clock, in local time, and its offset from universal time if it has one (+02:00)")
        ->capture_default_str();
    app.add_option("--language", options.language, "The device's language")->check(CLI::IsMember({"en", "ru"}));
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return app.exit(request);
    }

    playtest::Driver driver(scenes::game(), options);
    // Flushed after every answer, so that a program which waits for one before sending its next
    // command is not left hanging.
    for (std::string line; std::getline(std::cin, line);)
        std::cout << playtest::runCommand(driver, line) << '\n' << std::flush;
    // As the game does when its window is closed: a last save that fails is told, and ends in a failure.
    driver.runtime().finish();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return dynamic_cast<const CLI::Error*>(&error) ? badUsage : 1;
}
