/*
 * Launches a game under a playtest driver and answers questions about what it shows and plays.
 * Both constructors and `of` end in the constructor that takes a `Game`, which settles the save's
 * path, writes the given values and only then launches. `relaunch` builds a new driver from the
 * same stored game and options. `textFaults` relies on the helpers above it, which use the drawing
 * order to find the plate beneath each text.
 */
#include "support/session.h"

#include "scenes/game.h"
#include "scenes/kit/layout.h"

#include <algorithm>
#include <cstdlib>
#include <map>

using namespace engine;

namespace {

/// Enough for the garage to start up, read its clock and draw its panels.
constexpr int launchFrames = 4;
constexpr float leastShrinkage = 0.6f;
/// Boxes include the space above and below the letters, and may touch by this much.
constexpr float slack = 0.002f;

/// What a text may stand on. A frame is left out: it only marks a choice.
bool isPlate(const Sprite& sprite) {
    using enum scenes::Plate;
    // Gathered at the first call and kept for later ones.
    static const std::vector<std::string> plates = [] {
        std::vector<std::string> names;
        for (const scenes::Plate kind : {Panel, Well, Flat, Button, Primary, Chosen})
            names.push_back(scenes::platePicture(kind).name());
        return names;
    }();
    return sprite.picture && std::ranges::count(plates, sprite.picture.name()) > 0;
}

/// In screen fractions from the top left, as a text's drawn box is.
Rect screenBoxOf(const Sprite& sprite, const Camera& camera) {
    const Bounds world = sprite.bounds();
    Bounds screen{{1, 1}, {0, 0}};
    // All four corners are taken, since in a turned view any of them may be the outermost.
    for (const Vec2 corner : {world.min, world.max, Vec2{world.min.x, world.max.y}, Vec2{world.max.x, world.min.y}}) {
        const Vec2 point = camera.worldToScreen(corner);
        // The camera's y counts up from the bottom and the box's down from the top, so a point at
        // 0.9 lands at 0.1.
        screen.min = {std::min(screen.min.x, point.x), std::min(screen.min.y, 1 - point.y)};
        screen.max = {std::max(screen.max.x, point.x), std::max(screen.max.y, 1 - point.y)};
    }
    return {screen.min.x, screen.min.y, screen.max.x - screen.min.x, screen.max.y - screen.min.y};
}

bool inside(Rect inner, Rect outer) {
    // Edges that coincide still count as inside.
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

/// For each text in view, the plate drawn last before it under its middle, if any.
std::map<const Text*, Rect> platesUnderTexts(const Runtime& runtime) {
    std::map<const Text*, Rect> under;
    const Camera* camera = Camera::current();
    // Without a camera no plate can be placed, so `textFaults` then finds no plate to hold a text
    // against.
    if (!camera)
        return under;
    std::vector<Rect> plates;
    // Goes in drawing order, so when a text is reached the list holds just the plates drawn before
    // it. One drawn later cannot be what the text stands on.
    for (const Drawable* drawable : runtime.drawn()) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(drawable); sprite && isPlate(*sprite))
            plates.push_back(screenBoxOf(*sprite, *camera));
        const auto* text = dynamic_cast<const Text*>(drawable);
        const std::optional<Rect> box = text ? text->drawnBox() : std::nullopt;
        if (!box)
            continue;
        // Searched from the back for the topmost plate: for a label on a button on a panel, the
        // button is found and not the panel.
        const auto plate = std::ranges::find_if(plates.rbegin(), plates.rend(),
                                                [&](Rect area) { return area.contains(box->centre()); });
        if (plate != plates.rend())
            under[text] = *plate;
    }
    return under;
}

} // namespace

Rect screenBoxOf(const Sprite& sprite) {
    const Camera* camera = Camera::current();
    if (!camera)
        throw Error("no camera draws the sprite");
    return screenBoxOf(sprite, *camera);
}

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "scrapway-XXXXXX";
    // mkdtemp writes the chosen letters over the X's in place, so the pattern is the folder's real
    // name only after this call.
    if (!mkdtemp(pattern.data()))
        throw Error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // The overload that takes an error code reports failure instead of throwing, as a destructor
    // must not throw.
    std::error_code ignored;
    remove_all(path_, ignored);
}

Session::Session(const SavedValues& save, playtest::Options options)
    : Session(scenes::game(), save, std::move(options)) {}

Session Session::of(std::function<void()> build, playtest::Options options) {
    // The braces build the result in place. A `Session` can be neither copied nor moved, because
    // the folder it may hold cannot.
    return {Game{.scenes = {{"Test", std::move(build)}}}, {}, std::move(options)};
}

Session::Session(Game game, const SavedValues& save, playtest::Options options)
    : game_(std::move(game)), options_(std::move(options)) {
    // A path given in the options is used as it stands, and nothing here removes it afterwards;
    // only a folder made here goes with the session.
    if (options_.save.empty())
        options_.save = folder_.emplace().file("save.db");
    // Without values nothing is written, so a save already at that path is what the game launches
    // on.
    if (!save.empty())
        writeSave(options_.save, save);
    launch();
}

void Session::launch() {
    driver_.emplace(game_, options_);
    driver_->frames(launchFrames);
}

void Session::relaunch(const std::string& clock) {
    // The clock has to be read while the old driver still exists.
    options_.clock = clock.empty() ? driver_->clock() : clock;
    // The old game is gone before the next one starts, so the two never have the save open
    // together.
    driver_.reset();
    launch();
}

bool Session::shows(std::string_view text) const {
    return std::ranges::any_of(driver_->runtime().textsInView(),
                               [&](const Text* shown) { return shown->text == text; });
}

bool Session::mentions(std::string_view words) const {
    return std::ranges::any_of(driver_->runtime().textsInView(),
                               [&](const Text* shown) { return shown->text.find(words) != std::string::npos; });
}

bool Session::heard(std::string_view clip) {
    // Takes the whole list and not just this clip: after asking about one sound, a second question
    // finds only what has started since. To test for two sounds from the same moment, one call is
    // not enough.
    return std::ranges::count(driver_->runtime().takeStartedClips(), clip) > 0;
}

void Session::forgetSounds() {
    driver_->runtime().takeStartedClips();
}

std::vector<Object*> Session::objects(std::string_view word) const {
    std::vector<Object*> found = driver_->runtime().activeObjects();
    std::erase_if(found, [&](const Object* object) { return !object->nameHas(word); });
    return found;
}

std::vector<std::string> Session::textFaults() const {
    std::vector<std::string> faults;
    const std::vector<const Text*> texts = driver_->runtime().textsInView();
    // The inset lets a text pass an edge slightly before it counts as a fault. A text without a
    // drawn box gets an empty one.
    const auto boxOf = [](const Text* text) { return text->drawnBox().value_or(Rect{}).inset(slack, slack); };
    const auto quoted = [](const Text* text) { return '"' + text->text + '"'; };
    const std::map<const Text*, Rect> plates = platesUnderTexts(driver_->runtime());
    for (auto text = texts.begin(); text != texts.end(); ++text) {
        const Rect box = boxOf(*text);
        if (!inside(box, {0, 0, 1, 1}))
            faults.push_back(quoted(*text) + " leaves the screen");
        if (const auto plate = plates.find(*text); plate != plates.end() && !inside(box, plate->second))
            faults.push_back(quoted(*text) + " leaves the plate under it");
        if ((*text)->shrinkage() < leastShrinkage)
            faults.push_back(quoted(*text) + " is too long for its box");
        // Compares with earlier texts only, so a pair is reported once: of three texts, the second
        // meets the first, and the third meets both.
        for (auto other = texts.begin(); other != text; ++other)
            if (box.overlaps(boxOf(*other)))
                faults.push_back(quoted(*text) + " overlaps " + quoted(*other));
    }
    return faults;
}
