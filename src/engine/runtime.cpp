/*
 * Keeps a game running frame by frame on one `Services` object, which `Runtime` owns and most of
 * its methods read from or pass calls to. A frame either plays the scene or runs the advert that
 * is showing, then draws, commits the save and, last of all, opens a scene that was asked for.
 * `midFrame_` is true from the start of a frame to its end, and both ways of closing the game look
 * at it before they write the save.
 */
#include "engine/runtime.h"

#include "engine/core/assets.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/scene_list.h"
#include "engine/core/shared.h"
#include "engine/core/world.h"
#include "engine/device/advert_service.h"
#include "engine/device/device_state.h"
#include "engine/draw/fonts.h"
#include "engine/draw/notice.h"
#include "engine/draw/stage.h"
#include "engine/input/gui_state.h"
#include "engine/input/hands.h"
#include "engine/physics/simulation.h"
#include "engine/render/darkroom.h"
#include "engine/save/save_store.h"
#include "engine/sound/ogg_file.h"
#include "engine/sound/sounds.h"

#include <algorithm>
#include <utility>

namespace engine {

/// The world comes last, so that its objects go while everything they use is still there.
struct Services {
    // `save` reads its path from `device.machine`, as `machine` has been moved from by then.
    // Members are made in the order of their declaration, so `device` must stay declared before
    // `save`.
    Services(Game game, Machine machine)
        : device(std::move(machine)), save(device.machine.saveFile), scenes(std::move(game.scenes)),
          adverts(std::move(game.advertCard)), describe(std::move(game.describe)) {}

    void loadScene(int number);
    void playFrame(double realSeconds);
    void tellOfSaveTrouble();

    DeviceState device;
    SaveStore save;
    SceneList scenes;
    AdvertService adverts;
    std::function<std::string(SaveTrouble)> describe;
    Clock clock;
    Hands hands;
    GuiState gui;
    Fonts fonts;
    Stage stage;
    Sounds sounds;
    Simulation physics;
    Darkroom darkroom;
    World world;
    std::uint64_t frames = 0;
};

// The number is set before the build, so code that runs in it finds the new scene current. A
// number outside the list makes `at` throw, after the old scene has been cleared.
void Services::loadScene(int number) {
    world.clearScene();
    physics.forgetSeparations();
    hands.forgetStandIns();
    gui.forgetAll();
    device.shapeLocked = false;
    stage.preloads.clear();
    ++stage.sceneSerial;

    scenes.current = number;
    world.build(scenes.scenes.at(static_cast<std::size_t>(number)).build);
}

// Steps follow the clock, so a frame may hold none or several, while the frame callbacks run once
// and the gui callbacks once for each pass. Doomed objects are destroyed after the last of these
// callbacks.
void Services::playFrame(double realSeconds) {
    using Callback = World::Callback;
    adverts.advanceLoads(realSeconds);
    clock.beginFrame(realSeconds);
    world.runStarts();
    tellOfSaveTrouble();

    while (clock.nextStep()) {
        world.run(Callback::Step);
        world.runStarts();
        physics.step();
    }
    world.run(Callback::Frame);
    world.run(Callback::LateFrame);
    for (int pass = 0; pass < GuiState::passes; ++pass) {
        gui.beginPass(pass);
        world.run(Callback::Gui, [] { gui::setColor(colors::white); });
    }
    gui.endFrame();
    world.runStarts();
    world.destroyDoomed();
    sounds.endFrame();
}

// The trouble is taken even when the game gave no `describe`; it then goes untold, as calling an
// empty function would throw.
void Services::tellOfSaveTrouble() {
    if (const std::optional<SaveTrouble> trouble = save.takeTrouble(); trouble && describe)
        showNotice(describe(*trouble));
}

Runtime::Runtime(Game game, Machine machine) {
    assets::checkAllPresent();
    // Copied out before `machine` is moved away, and used before the first scene is built, so that
    // random numbers drawn in the build follow from it.
    const std::uint64_t seed = machine.seed;
    services_ = std::make_unique<Services>(std::move(game), std::move(machine));
    detail::SharedCell::resetAll();
    random::seed(seed);
    services_->loadScene(0);
}

Runtime::~Runtime() {
    // A destructor cannot throw, so a failure here is only told to the terminal. An error can cut a frame short, and
    // half a frame must not be saved.
    if (!finished_ && !midFrame_)
        services_->save.flush();
}

LastSave Runtime::finish() {
    // Set before anything can throw, so that the destructor does not flush after a `finish` that
    // failed.
    finished_ = true;
    SaveStore& save = services_->save;
    if (!midFrame_) {
        save.write();
        return LastSave::Made;
    }
    // A lost display can end the game in the middle of a frame, and half a frame must not be saved: the frames before
    // it are on the disk, unless a write of theirs has failed.
    if (!save.failure().empty())
        throw Error(save.failure());
    return LastSave::CutShort;
}

void Runtime::frame(double realSeconds, const std::function<void()>& draw) {
    Services& s = *services_;
    // An exception leaves this true, which is how `finish` and the destructor know that the frame
    // was cut short.
    midFrame_ = true;
    ++s.frames;
    s.adverts.runPosted();
    s.hands.beginFrame();
    if (s.adverts.showing())
        s.adverts.runCard(realSeconds);
    else
        s.playFrame(realSeconds);
    // Asked again, because the frame just run may have opened or closed an advert.
    s.sounds.mixer.hold(s.adverts.showing());

    if (draw)
        draw();
    s.save.commit();
    // The request is emptied before the scene is built, so one made during the build is kept for
    // the end of the next frame. Loading after `draw` lets the frame show the scene that was
    // played.
    if (const auto next = std::exchange(s.scenes.requested, std::nullopt))
        s.loadScene(*next);
    midFrame_ = false;
}

Controls& Runtime::controls() {
    return services_->hands;
}

Machine& Runtime::machine() {
    return services_->device.machine;
}

std::uint64_t Runtime::frameCount() const {
    return services_->frames;
}

std::vector<Object*> Runtime::activeObjects() const {
    return services_->world.activeObjects();
}

std::size_t Runtime::objectCount() const {
    return services_->world.objectCount();
}

std::vector<const Drawable*> Runtime::drawn() const {
    return services_->stage.showing();
}

std::vector<const Text*> Runtime::textsInView() const {
    std::vector<const Text*> texts;
    for (const Drawable* drawable : drawn())
        if (const auto* text = dynamic_cast<const Text*>(drawable); text && text->drawnBox())
            texts.push_back(text);
    return texts;
}

bool Runtime::advertShowing() const {
    return services_->adverts.showing();
}

const SavedValues& Runtime::saved() const {
    return services_->save.values();
}

int Runtime::saveCount() const {
    return services_->save.commits();
}

std::vector<std::string> Runtime::takeStartedClips() {
    return services_->sounds.takeStarted();
}

std::vector<float> Runtime::mixStreams(float seconds) {
    // Half a second gives 22,050 mono samples, mixed from 44,100 floats in which left and right
    // alternate.
    std::vector<float> mono(static_cast<std::size_t>(seconds * sampleRate));
    std::vector<float> stereo(2 * mono.size());
    services_->sounds.mixer.mix(stereo);
    for (std::size_t n = 0; n < mono.size(); ++n)
        mono[n] = (stereo[2 * n] + stereo[2 * n + 1]) / 2;
    return mono;
}

void Runtime::screenshot(const std::filesystem::path& file) {
    services_->darkroom.save(file);
}

Color Runtime::colorAt(Vec2 point) {
    const Owned<SDL_Surface> picture = services_->darkroom.develop();
    // The point is a fraction of the picture: on a width of 800, 0.5 gives column 400, and 1.0
    // gives 800, which is clamped to 799.
    const std::ptrdiff_t x = std::clamp(floorToInt(point.x * static_cast<float>(picture->w)), 0, picture->w - 1);
    const std::ptrdiff_t y = std::clamp(floorToInt(point.y * static_cast<float>(picture->h)), 0, picture->h - 1);
    // Rows are `pitch` bytes apart, which may be more than four times the width.
    const Uint8* pixel = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * 4;
    return Color::bytes(pixel[0], pixel[1], pixel[2]);
}

DrawStats Runtime::drawStats() const {
    return services_->darkroom.stats();
}

} // namespace engine
