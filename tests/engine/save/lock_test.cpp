// One copy of the game on a save.

#include "save_fixture.h"

#include <csignal>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

TEST_F(Save, ASecondCopyIsTurnedAwayByEveryNameOfTheFile) {
    writeSave(file, {{"money", 500}});
    // Tells the parent when the child has the save open. Without it the second copy might come
    // first and be let in.
    std::array<int, 2> ready{};
    ASSERT_EQ(pipe(ready.data()), 0);
    const pid_t first = fork();
    if (first == 0) {
        const SaveStore store(file);
        (void)!write(ready[1], "!", 1);
        // Keeps the store open, and with it the hold on the save, until the signal below.
        pause();
        _exit(0);
    }
    char signal = 0;
    // Blocks until the child has opened the save.
    ASSERT_EQ(read(ready[0], &signal, 1), 1);

    fs::create_directory(folder.file("elsewhere"));
    const auto hardLink = [&](const fs::path& name) { fs::create_hard_link(file, name); };
    const struct {
        const char* kind;
        fs::path name;
        std::function<void(const fs::path&)> make;
    } names[] = {
        {"the same name", file, [](const fs::path&) {}},
        {"a hard link", folder.file("link.db"), hardLink},
        {"a hard link in another folder", folder.file("elsewhere/link.db"), hardLink},
        {"a symbolic link", folder.file("symbolic.db"), [&](const fs::path& name) { fs::create_symlink(file, name); }},
        {"a way round", folder.file("elsewhere/../save.db"), [](const fs::path&) {}},
    };
    const auto filesNow = [&] {
        std::set<fs::path> files;
        for (const fs::path& each : fs::recursive_directory_iterator(file.parent_path()))
            files.insert(each);
        return files;
    };
    for (const auto& name : names) {
        SCOPED_TRACE(name.kind);
        name.make(name.name);
        // Taken after the link is made, so the link is not counted as something the refused copy
        // left. A note created beside the link's name would show up in the comparison.
        const std::set<fs::path> before = filesNow();
        try {
            const SaveStore second(name.name);
            ADD_FAILURE() << "a second copy has opened the save";
        } catch (const Error& refusal) {
            EXPECT_THAT(refusal.what(), testing::EndsWith("is in use by another copy of the game"));
        }
        EXPECT_EQ(filesNow(), before);
    }
    // The child sleeps without end, so it has to be killed, and the wait then collects it.
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    for (const int end : ready)
        close(end);
}
