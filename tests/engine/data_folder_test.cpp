/*
 * Checks where the user's data folder lands for several values of XDG_DATA_HOME, with HOME pointed
 * at a temporary folder for the length of the test. Changes to the environment are undone as their
 * objects go out of scope.
 */
#include "engine/window/play.h"
#include "support/session.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace fs = std::filesystem;

namespace {

/// Gives a variable of the environment another value, or none, until it goes.
class Setting {
public:
    Setting(const char* name, const std::optional<std::string>& value) : name_(name) {
        // The old value is copied now, since the pointer from getenv may not outlast the change.
        if (const char* held = std::getenv(name))
            before_ = held;
        put(value);
    }
    ~Setting() { put(before_); }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

private:
    void put(const std::optional<std::string>& value) const {
        if (value)
            setenv(name_, value->c_str(), 1);
        else
            unsetenv(name_);
    }

    // Only the pointer is kept, so the name must outlive this object; the literals used here do.
    const char* name_;
    std::optional<std::string> before_;
};

TEST(DataFolder, FollowsXdgDataHomeAndTakesAnEmptyOrRelativeOneForUnset) {
    const TempFolder home;
    const Setting homeSetting("HOME", home.file("").string());
    const struct {
        std::optional<std::string> dataHome;
        fs::path expected;
    } cases[] = {
        {std::nullopt, home.file(".local/share/game")},
        {"", home.file(".local/share/game")},
        {"relative/data", home.file(".local/share/game")},
        {home.file("data").string(), home.file("data/game")},
    };
    for (const auto& c : cases) {
        const Setting dataHome("XDG_DATA_HOME", c.dataHome);
        const fs::path folder = engine::userDataFolder("game");
        EXPECT_TRUE(fs::is_directory(c.expected) && fs::equivalent(folder, c.expected)) << folder;
        // Three cases expect the same folder, so it is removed to make the next one create it
        // anew.
        fs::remove_all(c.expected);
    }
}

} // namespace
