#pragma once

#include "engine/core/scene.h"
#include "engine/device/machine.h"
#include "engine/draw/text.h"
#include "engine/input/controls.h"
#include "engine/render/draw_stats.h"
#include "engine/save/save_trouble.h"
#include "engine/save/saved_value.h"

namespace engine {

/// What the engine is told about the game that it runs.
struct Game {
    /// The first one opens at the launch.
    std::vector<Scene> scenes;
    /// The picture that the local advert service shows.
    std::string advertCard;
    /// The words in which the player is told.
    std::function<std::string(SaveTrouble)> describe;
};

/// How far the game's last save got.
enum class LastSave {
    /// Everything played is on the disk.
    Made,
    /// It came in the middle of a frame, and half a frame is not saved: the disk holds the frames before it.
    CutShort,
};

/// A running game. There is one at a time, and the engine's free functions all speak of it.
class Runtime {
public:
    /// Opens the save and builds the first scene. Throws `Error` when either cannot be done.
    Runtime(Game game, Machine machine);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Runs one frame, calling `draw` at the moment when the frame is ready to be drawn.
    void frame(double realSeconds, const std::function<void()>& draw = {});
    /// Writes what the frames have changed, as the game ends; no frame may follow. Nothing will try again, so what
    /// keeps it from the disk is thrown, as is what keeps the frames before from it when it comes in the middle of one.
    /// Called again, it writes only what it could not write before.
    LastSave finish();
    Controls& controls();
    Machine& machine();

    // What a driver or a test may look at

    std::uint64_t frameCount() const;
    /// Oldest first.
    std::vector<Object*> activeObjects() const;
    /// Active or not.
    std::size_t objectCount() const;
    /// Everything that is drawn, back to front, in view or not.
    std::vector<const Drawable*> drawn() const;
    /// Every text that is drawn and in view.
    std::vector<const Text*> textsInView() const;
    bool advertShowing() const;
    const SavedValues& saved() const;
    /// How many transactions have reached the disk.
    int saveCount() const;
    /// The names of the clips started since the last call; the newest thousands, if that was long ago.
    std::vector<std::string> takeStartedClips();
    /// The next `seconds` of music and ambience as a speaker would get them: 44,100 a second, left and right mixed.
    std::vector<float> mixStreams(float seconds);
    /// Draws the current frame to a PNG file, without a window.
    void screenshot(const std::filesystem::path& file);
    /// Draws the current frame without a window, and gives the colour at a point (y from the top).
    Color colorAt(Vec2 point);
    /// Of the frames drawn without a window.
    DrawStats drawStats() const;

private:
    std::unique_ptr<struct Services> services_;
    bool midFrame_ = false;
    bool finished_ = false;
};

} // namespace engine
