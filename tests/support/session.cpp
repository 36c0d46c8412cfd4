#include "support/session.h"

#include "scenes/game.h"

#include <algorithm>
#include <cstdlib>

using namespace engine;

namespace {

/// Enough for the garage to start up, read its clock and draw its panels.
constexpr int launchFrames = 4;
constexpr float leastShrinkage = 0.6f;
/// Boxes include the space above and below the letters, and may touch by this much.
constexpr float slack = 0.002f;

} // namespace

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "scrapway-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw Error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    remove_all(path_, ignored);
}

Session::Session(const SavedValues& save, playtest::Options options)
    : Session(scenes::game(), save, std::move(options)) {}

Session Session::of(std::function<void()> build, playtest::Options options) {
    return {Game{.scenes = {{"Test", std::move(build)}}}, {}, std::move(options)};
}

Session::Session(Game game, const SavedValues& save, playtest::Options options)
    : game_(std::move(game)), options_(std::move(options)) {
    if (options_.save.empty())
        options_.save = folder_.file("save.db");
    if (!save.empty())
        writeSave(options_.save, save);
    launch();
}

void Session::launch() {
    driver_.emplace(game_, options_);
    driver_->frames(launchFrames);
}

void Session::relaunch(const std::string& clock) {
    options_.clock = clock.empty() ? driver_->clock() : clock;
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
    const auto boxOf = [](const Text* text) { return text->drawnBox().value_or(Rect{}).inset(slack, slack); };
    const auto quoted = [](const Text* text) { return '"' + text->text + '"'; };
    for (auto text = texts.begin(); text != texts.end(); ++text) {
        const Rect box = boxOf(*text);
        if (box.x < 0 || box.y < 0 || box.x + box.w > 1 || box.y + box.h > 1)
            faults.push_back(quoted(*text) + " leaves the screen");
        if ((*text)->shrinkage() < leastShrinkage)
            faults.push_back(quoted(*text) + " is too long for its box");
        for (auto other = texts.begin(); other != text; ++other)
            if (box.overlaps(boxOf(*other)))
                faults.push_back(quoted(*text) + " overlaps " + quoted(*other));
    }
    return faults;
}
