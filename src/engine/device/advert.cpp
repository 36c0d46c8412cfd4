/*
 * Simulates rewarded adverts: a requested advert waits out a short load, and then a card covers
 * the screen until its countdown ends or it is dismissed. `RewardedAdvert` forwards to
 * `AdvertService` and shares one `AdvertState` with it; the loading list holds that state weakly,
 * a showing holds it strongly. `show` just records what to show, the first `runCard` after it
 * builds the objects, and `close` takes them down and calls the handlers on another thread. Posted
 * work waits in a locked list until `runPosted`.
 */
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/device/advert_service.h"
#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/draw/overlay_image.h"
#include "engine/draw/stage.h"
#include "engine/input/gui_state.h"
#include "engine/input/hands.h"

#include <thread>
#include <utility>

namespace engine {

namespace {

constexpr double loadSeconds = 0.5;
constexpr double cardSeconds = 5;
constexpr Color backdrop = Color::hex(0x101214);
constexpr Color cornerPlate = Color::hex(0x34383d);

/// A square in the top left or top right corner.
Rect cornerZone(bool right) {
    const bool upright = screen::orientation() == Orientation::Portrait;
    const float width = upright ? 0.18f : 0.1f;
    // Multiplying by the aspect makes the zone square in pixels, though its sides differ as
    // fractions. On a 540 by 960 picture 0.18 wide goes with 0.10125 high, and both come to 97.2
    // pixels.
    return {right ? 1 - width : 0, 0, width, width * screen::aspect()};
}

OverlayText& addCornerSign(Object& card, bool right, const char* sign, float size) {
    const Rect zone = cornerZone(right);
    const Rect plate = zone.part({0.15f, 0.15f, 0.7f, 0.7f});
    card.addChild("Advert plate").add<OverlayImage>(Picture::solid(), plate, cornerPlate);
    auto& text = card.addChild("Advert sign").add<OverlayText>(zone, sign);
    text.relativeSize = zone.w * size;
    return text;
}

} // namespace

RewardedAdvert::RewardedAdvert(std::string unit) : state_(std::make_shared<AdvertState>()) {
    state_->unit = std::move(unit);
}

void RewardedAdvert::onEarned(std::function<void()> handler) {
    state_->onEarned.push_back(std::move(handler));
}

void RewardedAdvert::onClosed(std::function<void()> handler) {
    state_->onClosed.push_back(std::move(handler));
}

void RewardedAdvert::load(const AdvertRequest&) {
    AdvertService::get().load(state_);
}

bool RewardedAdvert::isLoaded() const {
    return state_->loaded;
}

void RewardedAdvert::show() {
    AdvertService::get().show(state_);
}

void postToMainLoop(std::function<void()> work) {
    AdvertService::get().post(std::move(work));
}

void AdvertService::load(const std::shared_ptr<AdvertState>& advert) {
    // The old value tells whether the advert is already in the list, so a repeated request does
    // not add it twice. It does start the wait over from the full `loadSeconds`.
    if (!advert->loaded && !std::exchange(advert->loadLeft, loadSeconds))
        loading_.push_back(advert);
}

void AdvertService::advanceLoads(double realSeconds) {
    // The test also does the counting down. It drops adverts whose owner is gone as well as those
    // that have just loaded, and the wait stands still while the network is out of reach.
    std::erase_if(loading_, [&](const std::weak_ptr<AdvertState>& waiting) {
        const std::shared_ptr<AdvertState> advert = waiting.lock();
        if (advert && advert->loadLeft && device::networkReachable()) {
            *advert->loadLeft -= realSeconds;
            if (*advert->loadLeft <= 0) {
                // An empty `loadLeft` is what lets `load` list this advert again after it has been
                // shown.
                advert->loadLeft.reset();
                advert->loaded = true;
            }
        }
        return !advert || advert->loaded;
    });
}

void AdvertService::show(const std::shared_ptr<AdvertState>& advert) {
    if (!advert->loaded || showing())
        return;
    // Showing uses up the load, so the same advert needs another `load` before its next showing.
    advert->loaded = false;
    shown_ = advert;
    secondsLeft_ = cardSeconds;
}

void AdvertService::buildCard() {
    Object& card = create("Advert");
    card.addChild("Advert backdrop").add<OverlayImage>(Picture::solid(), wholeScreen, backdrop);
    if (!card_.empty())
        card.addChild("Advert card").add<OverlayImage>(Picture(card_), wholeScreen).keepShape = true;
    countdown_ = addCornerSign(card, false, "", 0.4f);
    addCornerSign(card, true, "×", 0.65f);
    cardObject_ = Stage::get().cover = card;
}

void AdvertService::runCard(double realSeconds) {
    if (!cardObject_)
        buildCard();
    secondsLeft_ -= realSeconds;
    // Rounds up and stops at 1: with 4.2 seconds left it reads 5, and it does not fall to 0 in the
    // last frame.
    countdown_->text = std::to_string(std::max(floorToInt(std::ceil(secondsLeft_)), 1));
    // This frame stands in for one of the game's, so start-ups queued while the card was built
    // have to be run from here.
    World::get().runStarts();

    GuiState& gui = GuiState::get();
    gui.beginPass(0);
    const bool dismissed = gui::button(cornerZone(true)) || input::pressed(Key::Back);
    gui.endFrame();
    // The small tolerance absorbs the rounding left by repeated subtraction, which could otherwise
    // cost an extra frame. A dismissal in the very frame that the time runs out still counts as
    // earned.
    if (secondsLeft_ <= 1e-6 || dismissed)
        close(secondsLeft_ <= 1e-6);
}

void AdvertService::close(bool earned) {
    cardObject_->destroy();
    World::get().destroyDoomed();
    // Emptying `shown_` before the handlers run makes `showing` false for them. The local pointer
    // keeps the state and its handlers alive until the thread has been joined, even if the
    // `RewardedAdvert` is gone.
    const std::shared_ptr<AdvertState> advert = std::exchange(shown_, nullptr);
    // The handlers only post their work, so waiting for them costs nothing, and makes every run the same.
    std::thread([&] {
        if (earned)
            for (const auto& handler : advert->onEarned)
                handler();
        for (const auto& handler : advert->onClosed)
            handler();
    }).join();
}

void AdvertService::post(std::function<void()> work) {
    const std::scoped_lock lock(postMutex_);
    posted_.push_back(std::move(work));
}

void AdvertService::runPosted() {
    std::vector<std::function<void()>> due;
    {
        // The list is taken under the lock but run outside it, so work that posts more does not
        // deadlock. What it posts waits for the next `runPosted`.
        const std::scoped_lock lock(postMutex_);
        due.swap(posted_);
    }
    for (const auto& work : due)
        work();
}

} // namespace engine
