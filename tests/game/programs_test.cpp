// The two programs, run as a user would run them.

#include "support/journeys.h"
#include "support/program.h"
#include "support/session.h"
#include "support/sql.h"
#include "support/virtual_display.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
namespace fs = std::filesystem;

namespace {

/// What the garage's first pass tells the console: both event windows are taken afresh.
const std::string eventLines = "==========================================  смена Airdrop\n"
                               "==========================================  смена Hunt\n";

class Programs : public testing::Test {
protected:
    std::string command(const std::string& name, const fs::path& saveFile) const {
        return shellWord(program(name)) + " --save " + shellWord(saveFile);
    }
    /// Waits for the game's box of a failure on that display: its window's id, or none if it never comes.
    static std::string failureBox(const VirtualDisplay& display) {
        const std::string found = xdotool(display, "search --sync --onlyvisible --name Scrapway");
        return found.empty() ? found : std::to_string(std::stol(found));
    }
    /// The same, and closes it as a player would.
    static void closeFailureBox(const VirtualDisplay& display) {
        const std::string box = failureBox(display);
        ASSERT_FALSE(box.empty()) << "no box was shown";
        EXPECT_EQ(xdotool(display, "getwindowname " + box), "Scrapway\n");
        xdotool(display, "windowfocus --sync " + box + " key Return");
    }
    static std::string xdotool(const VirtualDisplay& display, const std::string& words) {
        // A window that never comes is waited for no longer than this.
        return Process(display.on("timeout 60 xdotool " + words)).readAll();
    }
    static void expectRefusal(const std::string& command, const std::string& naming) {
        Process process("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + command);
        const std::string said = process.readAll();
        EXPECT_THAT(said, HasSubstr(naming)) << command;
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        EXPECT_GT(process.wait(), 0) << command;
    }

    TempFolder folder;
    fs::path save = folder.file("save.db");
};

TEST_F(Programs, WhatCannotWorkIsSaidInOneLine) {
    expectRefusal(command("scrapway", save) + " --turbo", "--turbo");
    expectRefusal(command("scrapway", folder.file("nowhere/save.db")), "nowhere/save.db");
    // SDL opens D-Bus before the display, and that library keeps a buffer of its own to the end.
    expectRefusal("env ASAN_OPTIONS=detect_leaks=0 DISPLAY=:4242 SDL_VIDEODRIVER=x11 " + command("scrapway", save),
                  "display");
    EXPECT_TRUE(fs::is_empty(save.parent_path())) << "a launch that failed has left a save behind";
    expectRefusal(command("playtest", save) + " --size big", "big");
    expectRefusal(command("playtest", save) + " --clock 2026-02-30T12:00", "2026-02-30");

    Process first(command("playtest", save));
    first.write("state\n");
    first.readLine();
    expectRefusal(command("scrapway", save), "in use");
}

TEST_F(Programs, ASymbolicLinkToASaveYetToBeMadeHasItMadeAtItsFarEnd) {
    const fs::path link = folder.file("link");
    const fs::path farEnd = folder.file("synced/save.db");
    fs::create_directory(farEnd.parent_path());
    fs::create_symlink("synced/save.db", link);

    // A launch that fails leaves the player's link as it was, and nothing of its own at the far end.
    Process failed("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + command("scrapway", link));
    EXPECT_THAT(failed.readAll(), HasSubstr("display"));
    EXPECT_EQ(failed.wait(), 1);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_empty(farEnd.parent_path()));

    Process played(command("playtest", link));
    played.write("frames 2\nsaved\n");
    EXPECT_THAT(played.readAll(), HasSubstr("\"petrol\":300"));
    EXPECT_EQ(played.wait(), 0);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_regular_file(farEnd));
}

TEST_F(Programs, WhatCannotHoldASaveIsNamedInASentence) {
    ASSERT_EQ(mkfifo(folder.file("pipe").c_str(), 0644), 0);
    fs::create_symlink("loop", folder.file("loop"));
    fs::create_symlink("nowhere/save.db", folder.file("dangling"));
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    folder.file("socket").string().copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    fs::create_directory(folder.file("folder"));

    const struct {
        const char* name;
        const char* wrong;
    } cases[] = {
        {"pipe", "it is a named pipe, not a file"},
        {"loop", "its symbolic links lead round in a circle"},
        {"dangling", "its symbolic link leads into a folder that is not there"},
        {"socket", "it is a socket, not a file"},
        {"folder", "it is a folder, not a file"},
    };
    for (const auto& c : cases)
        for (const char* name : {"scrapway", "playtest"}) {
            const fs::path odd = folder.file(c.name);
            // A game that opened the pipe would wait for a writer for ever.
            Process process("env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 " + command(name, odd));
            EXPECT_EQ(process.readAll(),
                      fmt::format("{}: cannot use the save \"{}\": {}\n", name, odd.string(), c.wrong));
            EXPECT_EQ(process.wait(), 1) << name << ' ' << c.name;
        }
    close(listener);
}

TEST_F(Programs, AFailureIsShownInABoxOnTheDisplayAsWell) {
    const VirtualDisplay display("800x600");
    const fs::path nowhere = folder.file("nowhere/save.db");
    // SDL names the box in the locale's own encoding, and xdotool can search only plain names.
    Process game(
        display.on("ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy LC_ALL=C " + command("scrapway", nowhere)));

    // The terminal is told at once, and the box then waits for the player.
    EXPECT_THAT(game.readLine(), AllOf(StartsWith("scrapway: cannot write the save "), HasSubstr("nowhere/save.db")));
    closeFailureBox(display);
    EXPECT_EQ(game.readAll(), "");
    EXPECT_EQ(game.wait(), 1);
}

TEST_F(Programs, ALastSaveThatFailsAsThePlayerLeavesIsToldAndEndsInAFailure) {
    const VirtualDisplay display("800x600");
    engine::writeSave(save, {{"rus", 0}});
    // A file that grows past the limit would otherwise end the game, where a full disk only turns the write away.
    const auto usual = std::signal(SIGXFSZ, SIG_IGN);
    Process game(display.on("ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy LC_ALL=C " + command("scrapway", save)));
    std::signal(SIGXFSZ, usual);
    const std::string window = display.window("Scrapway");
    ASSERT_TRUE(chooseRussianInWindow(display, window, save)) << "the game took no clicks";

    // The disk is full from here on; the player chooses English, which the game keeps trying to write.
    rlimit room{};
    prlimit(game.id(), RLIMIT_FSIZE, nullptr, &room);
    room.rlim_cur = 0;
    ASSERT_EQ(prlimit(game.id(), RLIMIT_FSIZE, &room, nullptr), 0);
    ASSERT_THAT(chooseEnglishUntilItsWriteFails(display, window, game), StartsWith("cannot write the save "));

    // The player closes the window, and nothing will try again.
    game.signal(SIGTERM);
    ASSERT_THAT(game.readLine(), StartsWith("scrapway: cannot write the save "));
    closeFailureBox(display);
    EXPECT_EQ(game.readAll(), "");
    EXPECT_EQ(game.wait(), 1);
}

TEST_F(Programs, TheDriversLastSaveThatFailsIsToldAndEndsInAFailure) {
    engine::writeSave(save, {{"rus", 0}});
    const auto usual = std::signal(SIGXFSZ, SIG_IGN);
    Process driver(command("playtest", save));
    std::signal(SIGXFSZ, usual);
    driver.write("frames 5\n");
    // The garage's first pass tells the console before the answer.
    for (std::string line = driver.readLine(); !line.starts_with(R"({"scene")"); line = driver.readLine())
        ASSERT_NE(line, "");

    // The disk is full from here on, and a day later the tank has filled up, which is to be saved.
    rlimit room{};
    prlimit(driver.id(), RLIMIT_FSIZE, nullptr, &room);
    room.rlim_cur = 0;
    ASSERT_EQ(prlimit(driver.id(), RLIMIT_FSIZE, &room, nullptr), 0);
    driver.write("clock 2026-03-11T12:00\nwait 130\n");
    const std::string rest = driver.readAll();
    EXPECT_THAT(rest, HasSubstr("playtest: cannot write the save " + save.string() + ": the disk is full\n"));
    EXPECT_EQ(driver.wait(), 1);
}

TEST_F(Programs, AMissingAssetIsNamedAtTheLaunch) {
    fs::copy(program("scrapway"), folder.file("scrapway"));
    fs::copy(program("assets"), folder.file("assets"), fs::copy_options::recursive);
    fs::remove(folder.file("assets/fonts/Play-Bold.ttf"));
    expectRefusal(shellWord(folder.file("scrapway")) + " --save " + shellWord(save), "Play-Bold.ttf");
}

TEST_F(Programs, TheDriverAnswersEveryLineAndBadOnesChangeNothing) {
    Process driver(command("playtest", save));
    for (const char* bad : {"", "fly", "frames", "frames -1", "frames 2 3", "wait nan", "tap 2 0.5", "swipe round",
                            "up 1", "key Nothing down", "clock noon", "network maybe", "shot /nowhere/a.png", "\xff"}) {
        driver.write(std::string(bad) + '\n');
        EXPECT_THAT(driver.readLine(), StartsWith(R"({"error":)")) << bad;
    }
    driver.write("frames 3\nsaved\ntexts\nkey Keypad Enter down\n");
    std::string told = driver.readLine();
    told += driver.readLine();
    EXPECT_EQ(told, eventLines);
    EXPECT_THAT(driver.readLine(), HasSubstr(R"("frame":3,)"));
    EXPECT_THAT(driver.readLine(), HasSubstr(R"("petrol":300)"));
    EXPECT_THAT(driver.readLine(), HasSubstr(R"("text":"Play")"));
    EXPECT_THAT(driver.readAll(), StartsWith(R"({"scene":"Garage")"));
    EXPECT_EQ(driver.wait(), 0);
}

TEST_F(Programs, TheSameSeedGivesTheSameGame) {
    const auto run = [&](const std::string& name, int seed) {
        engine::writeSave(folder.file(name), {{"Set1progress", 2}, {"level", 2}});
        Process driver(command("playtest", folder.file(name)) + " --seed " + std::to_string(seed));
        driver.write("frames 5\nswipe left\nswipe left\nswipe left\nswipe left\nautoplay 15\nobjects\nsounds\nsaved\n");
        return driver.readAll();
    };
    const std::string first = run("first", 7);
    EXPECT_THAT(first, HasSubstr(R"("scene":"Level")"));
    EXPECT_TRUE(first == run("second", 7));
    EXPECT_FALSE(first == run("third", 8));
}

TEST_F(Programs, WithoutASoundCardItPlaysSilentlyAndSaysNothing) {
    const VirtualDisplay display("800x600");
    // No machine has that card, and ALSA is the library that complains of a missing one.
    Process game(
        display.on("ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=alsa AUDIODEV=nowhere " + command("scrapway", save)));
    display.window("Scrapway");
    // The sound is started after the first picture.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    game.signal(SIGTERM);
    EXPECT_EQ(game.readAll(), eventLines);
    EXPECT_EQ(game.wait(), 0);
}

TEST_F(Programs, TheWindowTakesRealClicksAndKeysAndTurns) {
    const VirtualDisplay display("800x600");
    // The graphics driver keeps memory of its own to the end, which is no leak of the game's.
    Process game(display.on("ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy LANG=C " + command("scrapway", save)));
    const auto xdotool = [&](const std::string& words) { return display.xdotool(words); };
    const std::string window = display.window("Scrapway");

    // The window is 304 by 540 here. Each thing is tried until it shows, as the machine may be busy.
    const auto click = [&](int x, int y) {
        xdotool(fmt::format("mousemove --window {} {} {} sleep 0.1 click 1", window, x, y));
    };
    const auto eventually = [](const std::function<void()>& act, const std::function<bool()>& done) {
        for (int attempt = 0; attempt < 100 && !done(); ++attempt) {
            act();
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        return done();
    };
    const auto chooseRussian = [&] {
        click(60, 515);
        click(105, 150);
    };
    EXPECT_TRUE(eventually(chooseRussian, [&] { return engine::readSave(save).contains("rus"); }));

    // Only the back key leaves the settings here, and only then is there a storage to buy a booster in.
    const auto buyBooster = [&] {
        xdotool("windowfocus " + window + " key Escape sleep 0.2");
        click(60, 80);
        click(50, 245);
        click(220, 390);
    };
    EXPECT_TRUE(eventually(buyBooster, [&] { return engine::readSave(save).contains("bonus1"); }));

    const auto play = [&] {
        xdotool("key Escape sleep 0.2");
        click(240, 515);
    };
    EXPECT_TRUE(
        eventually(play, [&] { return xdotool("getwindowgeometry " + window).find("720x405") != std::string::npos; }));
    game.signal(SIGTERM);
    EXPECT_EQ(game.wait(), 0);
}

/// A game asked to end by a signal: by the desktop or by `kill` (SIGTERM), by Ctrl-C (SIGINT), by the terminal that it
/// was started from as that is closed (SIGHUP), or killed outright (SIGKILL).
class Signalled : public Programs, public testing::WithParamInterface<int> {
protected:
    /// A game that hangs never ends; one on a busy machine may take a while.
    static constexpr auto patience = std::chrono::seconds(20);
};
class FailureBoxOnASignal : public Signalled {};
class GameOnASignal : public Signalled {};

std::string signalName(const testing::TestParamInfo<int>& info) {
    return sigabbrev_np(info.param);
}

TEST_P(FailureBoxOnASignal, EndsWithTheGame) {
    const VirtualDisplay display("800x600");
    Process game(display.on("ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy LC_ALL=C " +
                            command("scrapway", folder.file("nowhere/save.db"))));
    ASSERT_THAT(game.readLine(), StartsWith("scrapway: cannot write the save "));
    ASSERT_FALSE(failureBox(display).empty()) << "no box was shown";
    // SDL shows the box from a copy of the game.
    std::vector<OtherProcess> copies;
    for (const pid_t copy : game.children())
        copies.emplace_back(copy);

    game.signal(GetParam());
    EXPECT_EQ(game.waitFor(patience), -GetParam());
    for (const OtherProcess& copy : copies)
        EXPECT_TRUE(copy.endsWithin(patience)) << "a copy of the game outlives it";
    EXPECT_TRUE(game.outputClosesWithin(patience)) << "the game's output is still held";
}

TEST_P(GameOnASignal, LeavesWithItsLastSaveMade) {
    const VirtualDisplay display("800x600");
    engine::writeSave(save, {{"rus", 0}});
    Process game(display.on("ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy LC_ALL=C " + command("scrapway", save)));
    const std::string window = display.window("Scrapway");
    ASSERT_TRUE(chooseRussianInWindow(display, window, save)) << "the game took no clicks";
    // Another program holds the save as the player chooses English, so that only the last save can keep it.
    HeldSave tool(save);
    ASSERT_THAT(chooseEnglishUntilItsWriteFails(display, window, game), StartsWith("cannot write the save "));
    tool.letGo();

    game.signal(GetParam());
    EXPECT_EQ(game.waitFor(patience), 0);
    Process next(command("playtest", save));
    next.write("saved\n");
    EXPECT_THAT(next.readAll(), HasSubstr(R"("rus":0)"));
}

INSTANTIATE_TEST_SUITE_P(Signals, FailureBoxOnASignal, testing::Values(SIGTERM, SIGINT, SIGHUP, SIGKILL), signalName);
INSTANTIATE_TEST_SUITE_P(Signals, GameOnASignal, testing::Values(SIGTERM, SIGINT, SIGHUP), signalName);

} // namespace
