#include "save_fixture.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

Session Save::launchOn(const fs::path& save, const SavedValues& values) {
    const auto describe = [](SaveTrouble trouble) { return "trouble " + std::to_string(static_cast<int>(trouble)); };
    return {Game{.scenes = {{"Empty", [] {}}}, .describe = describe}, values, {.save = save}};
}

void Save::playedAfresh(std::initializer_list<std::int64_t> money) const {
    for (const fs::path& each : fs::directory_iterator(file.parent_path()))
        fs::remove_all(each);
    for (const std::int64_t each : money)
        launch({{"money", each}});
}

void Save::killedAfterSaving(const fs::path& save, int money) {
    const pid_t child = fork();
    if (child == 0) {
        Session game = launchOn(save);
        prefs::writeInt("money", money);
        game->frames(1);
        _exit(0);
    }
    waitpid(child, nullptr, 0);
}

bool Save::killedInItsClosingCheckpoint(const fs::path& save, int money) {
    const pid_t child = fork();
    if (child == 0) {
        {
            Session game = launchOn(save);
            prefs::writeInt("money", money);
            prefs::writeText("bulk", std::string(20'000, 'x'));
            game->frames(1);
            // Only the file grows from here on, when its checkpoint copies the new pages in.
            const rlimit fileAsItIs{fs::file_size(save), RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &fileAsItIs);
            std::signal(SIGXFSZ, [](int) { _exit(0); });
        }
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Save::cutToNoteOfBefore(const fs::path& save, std::uintmax_t bytes) {
    const fs::path note = save.string() + ".lock";
    fs::resize_file(note, bytes);
    // Its mark, which the game has since changed for notes that it reads otherwise.
    constexpr std::uint64_t markOfBefore = 0x5343'5250'4c4f'4731;
    std::fstream(note, std::ios::binary | std::ios::in | std::ios::out)
        .write(reinterpret_cast<const char*>(&markOfBefore), sizeof markOfBefore);
}

std::string Save::consoleOf(const std::function<void()>& act) const {
    const fs::path console = folder.file("console.log");
    const int terminal = dup(STDERR_FILENO);
    const int log = open(console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(log, STDERR_FILENO);
    act();
    dup2(terminal, STDERR_FILENO);
    close(log);
    close(terminal);
    std::stringstream told;
    told << std::ifstream(console).rdbuf();
    return told.str();
}

std::string Save::onFullDisk(rlim_t roomBytes, const std::function<void()>& act) const {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    // The limit holds for every file, the test's own output too when it goes to one: let that wait in its buffer.
    std::fflush(stdout);
    // The report of a failure goes to a file on the same full disk, and must be lost, not thrown.
    const std::string told = consoleOf([&] {
        const rlimit fullDisk{roomBytes, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &fullDisk);
        act();
        setrlimit(RLIMIT_FSIZE, &usual);
    });
    std::signal(SIGXFSZ, handler);
    std::clearerr(stdout);
    return told;
}

std::vector<std::int64_t> Save::moneyIn(const std::vector<fs::path>& files) {
    std::vector<std::int64_t> money;
    for (const fs::path& each : files)
        try {
            const SavedValues held = fs::exists(each) ? readSave(each) : SavedValues();
            const auto found = held.find("money");
            money.push_back(found == held.end() ? -1 : std::get<std::int64_t>(found->second));
        } catch (const Error&) {
            // Damaged, or no file at all: a folder in its place.
            money.push_back(-1);
        }
    return money;
}

fs::path Save::copyFolder(const TempFolder& target, bool keepTimes) const {
    for (const fs::path& each : fs::directory_iterator(file.parent_path())) {
        const fs::path copy = target.file(each.filename());
        fs::copy_file(each, copy);
        if (keepTimes)
            fs::last_write_time(copy, fs::last_write_time(each));
    }
    return target.file(file.filename());
}

bool Save::told(const Session& game, SaveTrouble trouble) {
    return game.shows("trouble " + std::to_string(static_cast<int>(trouble)));
}

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
