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

void Save::launchFourTimesAfresh() const {
    for (const fs::path& each : fs::directory_iterator(file.parent_path()))
        fs::remove_all(each);
    for (int money = 1; money <= 4; ++money)
        launch({{"money", money}});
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
