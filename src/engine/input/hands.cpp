/*
 * Holds back raw finger and key events and releases them at beginFrame, so that the game sees a
 * steady state for the whole frame. The event calls only fill queues, apart from the pointer and
 * liftAll's reset of the keys, which act at once. beginFrame ages the listed fingers, applies the
 * events that may happen now, lets held keys act as fingers, and rebuilds touches_. Events that
 * come too early stay queued, in order for each finger and key.
 */
#include "engine/input/hands.h"

#include "engine/device/screen.h"

#include <SDL_keyboard.h>

#include <algorithm>

namespace engine {

namespace {

/// The fingers that keys stand in for have ids from here down, clear of real ones and the mouse.
constexpr int firstStandInId = -100;

// Space, with value 44, gets the id -144.
int standInId(Key key) {
    return firstStandInId - static_cast<int>(key);
}

} // namespace

void Hands::fingerDown(int id, Vec2 position) {
    // A repeated down for the same finger queues no second landing and counts as a move.
    if (down_.insert(id).second)
        fingerEvents_.push_back({FingerEvent::Kind::Down, id, flipped(position)});
    fingerMove(id, position);
}

void Hands::fingerMove(int id, Vec2 position) {
    // The mouse moves the pointer even while its button is up, when it is no finger.
    if (id == mouse)
        pointer_ = flipped(position);
    if (fingerIsDown(id))
        fingerEvents_.push_back({FingerEvent::Kind::Move, id, flipped(position)});
}

void Hands::fingerUp(int id) {
    // A lift without a landing is dropped. The event needs no position, as the finger ends where
    // it last moved.
    if (down_.erase(id) > 0)
        fingerEvents_.push_back({FingerEvent::Kind::Up, id, {}});
}

void Hands::fingerCancel(int id) {
    if (down_.erase(id) > 0)
        fingerEvents_.push_back({FingerEvent::Kind::Cancel, id, {}});
}

void Hands::setKey(Key key, bool down) {
    // Guards the bitsets, which are indexed by key.
    if (static_cast<std::size_t>(key) < keyCount)
        keyEvents_.push_back({key, down});
}

void Hands::liftAll() {
    // The cancels are queued like other events, so the game still sees these fingers end in a
    // later frame.
    while (!down_.empty())
        fingerCancel(*down_.begin());
    keyEvents_.clear();
    held_.reset();
}

void Hands::beginFrame() {
    // Fingers that ended last frame must go first, or a new landing with the same id would have to
    // wait again.
    std::erase_if(fingers_, [](const Finger& finger) { return finger.touch.ended(); });
    for (Finger& finger : fingers_)
        finger.touch.phase = Touch::Phase::Held;
    applyFingerEvents();
    applyKeyEvents();
    moveStandIns();

    const Vec2 pixels{static_cast<float>(screen::width()), static_cast<float>(screen::height())};
    touches_.clear();
    for (Finger& finger : fingers_) {
        // A finger does not move in the frame it lands, so no swipe can change the screen under a new press.
        if (!finger.touch.began()) {
            // Moving from 0.5 to 0.55 across a screen 1000 pixels wide gives 50. Movement from the
            // landing frame is not lost: reportedAt stays at the landing point, so the next frame
            // includes it.
            finger.touch.movement = (finger.touch.position - finger.reportedAt) * pixels;
            finger.reportedAt = finger.touch.position;
        }
        touches_.push_back(finger.touch);
    }
}

Hands::Finger* Hands::find(int id) {
    const auto found = std::ranges::find(fingers_, id, [](const Finger& finger) { return finger.touch.id; });
    return found == fingers_.end() ? nullptr : &*found;
}

const Hands::Finger* Hands::finger(int id) const {
    return const_cast<Hands*>(this)->find(id);
}

bool Hands::apply(const FingerEvent& event) {
    Finger* finger = find(event.id);
    if (event.kind == FingerEvent::Kind::Down) {
        if (!finger)
            fingers_.push_back({{.id = event.id, .position = event.position}, event.position, event.position});
        // An id that is still listed has to finish its Ended frame before it can land again.
        return !finger;
    }
    if (event.kind == FingerEvent::Kind::Move) {
        // The finger exists here: moves are queued only between a landing and its lift, and they
        // wait behind a landing that waits.
        finger->touch.position = event.position;
        return true;
    }
    // A lift in the landing frame waits, so even the shortest tap lasts two frames.
    if (finger->touch.began())
        return false;
    finger->touch.phase = Touch::Phase::Ended;
    finger->canPress &= event.kind == FingerEvent::Kind::Up;
    return true;
}

void Hands::applyFingerEvents() {
    std::vector<FingerEvent> waiting;
    // Once one event of a finger waits, its later ones wait too, which keeps their order. Down,
    // Up, Down, Up arriving together take four frames, one each.
    for (const FingerEvent& event : fingerEvents_)
        if (std::ranges::count(waiting, event.id, &FingerEvent::id) > 0 || !apply(event))
            waiting.push_back(event);
    fingerEvents_ = std::move(waiting);
}

void Hands::applyKeyEvents() {
    // A key changes once a frame at most, so that even the quickest stroke is seen.
    const std::bitset<keyCount> before = held_;
    std::vector<KeyEvent> waiting;
    for (const KeyEvent& event : keyEvents_) {
        const auto index = static_cast<std::size_t>(event.key);
        // If a key goes down and up between two frames, the first change makes held_ differ from
        // before, and the release waits for the next frame.
        if (held_[index] == before[index])
            held_[index] = event.down;
        else
            waiting.push_back(event);
    }
    keyEvents_ = std::move(waiting);
    pressed_ = held_ & ~before;
}

void Hands::moveStandIns() {
    for (Finger& finger : fingers_) {
        const auto holdsIt = [&](const StandIn& s) { return standInId(s.key) == finger.touch.id && held(s.key); };
        if (finger.touch.id <= firstStandInId && std::ranges::none_of(standIns_, holdsIt))
            finger.touch.phase = Touch::Phase::Ended;
    }
    for (const auto& [key, position] : standIns_)
        if (held(key) && !find(standInId(key)))
            fingers_.push_back({{.id = standInId(key), .position = position}, position, position, false});
}

std::optional<Key> keyNamed(const std::string& name) {
    // The cast works because Key and SDL both number keys by USB scancode. It may yield a key that
    // the enum does not name.
    const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
    return code == SDL_SCANCODE_UNKNOWN ? std::nullopt : std::optional(static_cast<Key>(code));
}

std::span<const Touch> input::touches() {
    return Hands::get().touches();
}

bool input::held(Key key) {
    return Hands::get().held(key);
}

bool input::pressed(Key key) {
    return Hands::get().pressed(key);
}

bool input::mouseHeld() {
    const Hands::Finger* mouse = Hands::get().finger(Controls::mouse);
    return mouse && !mouse->touch.ended();
}

bool input::mousePressed() {
    const Hands::Finger* mouse = Hands::get().finger(Controls::mouse);
    return mouse && mouse->touch.began();
}

Vec2 input::pointer() {
    return Hands::get().pointer();
}

void input::standInForFinger(Key key, Vec2 position) {
    Hands::get().standIn(key, position);
}

} // namespace engine
