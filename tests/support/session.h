#pragma once

#include "engine/engine.h"
#include "playtest/driver.h"

#include <gtest/gtest.h>

/// A folder of its own under the system's temporary one, removed afterwards.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path file(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

/// Where a sprite is drawn through the current camera, in screen fractions from the top left, as a text's drawn box is.
engine::Rect screenBoxOf(const engine::Sprite& sprite);

/// A game launched from a prepared save in a temporary folder, with its first frames run:
///
///     Session game({{"money", 500}, {"Set1progress", 9}, {"mus", 0.33}});
///     game->tap(0.75f, 0.95f);
///     EXPECT_TRUE(game.shows("Tuning"));
///     EXPECT_EQ(engine::prefs::readInt("money"), 500);
class Session {
public:
    /// The real game.
    explicit Session(const engine::SavedValues& save = {}, playtest::Options options = {});
    /// A small scene of the test's own.
    static Session of(std::function<void()> build, playtest::Options options = {});
    Session(engine::Game game, const engine::SavedValues& save, playtest::Options options);

    playtest::Driver* operator->() { return &*driver_; }
    playtest::Driver& operator*() { return *driver_; }

    /// Quits and launches again on the same save, at the same device time unless one is given.
    void relaunch(const std::string& clock = {});

    /// Some text in view is exactly this.
    bool shows(std::string_view text) const;
    /// Some text in view contains this.
    bool mentions(std::string_view words) const;
    /// The clip has started since the last call of `heard` or `forgetSounds`.
    bool heard(std::string_view clip);
    void forgetSounds();
    /// The active objects whose names contain the word.
    std::vector<engine::Object*> objects(std::string_view word) const;
    int count(std::string_view word) const { return static_cast<int>(objects(word).size()); }
    /// Every live behaviour or other component of a type.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        for (engine::Object* object : driver_->runtime().activeObjects())
            if (T* component = object->find<T>())
                found.push_back(component);
        return found;
    }

    /// One line for each text in view that leaves the screen or the plate under its middle, overlaps another or has
    /// shrunk below 60% of its size.
    std::vector<std::string> textFaults() const;

private:
    void launch();

    /// Made only for a game that is given no save of the test's own, so that a copy of the game which a test forks and
    /// kills leaves no folder behind.
    std::optional<TempFolder> folder_;
    engine::Game game_;
    playtest::Options options_;
    std::optional<playtest::Driver> driver_;
};
