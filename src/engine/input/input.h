#pragma once

#include "engine/core/geometry.h"

#include <span>

namespace engine {

/// Keys go by their place on the keyboard, not by the letter on them. The values are USB scancodes.
enum class Key {
    A = 4,
    D = 7,
    E = 8,
    P = 19,
    Q = 20,
    R = 21,
    S = 22,
    W = 26,
    Digit1 = 30,
    Digit2 = 31,
    Digit3 = 32,
    /// Escape
    Back = 41,
    Space = 44,
    Right = 79,
    Left = 80,
    Down = 81,
    Up = 82,
    KeypadEnter = 88,
};

/// A finger on the screen. It is listed from the frame it lands to the frame it lifts, which is never the same one.
struct Touch {
    enum class Phase { Began, Held, Ended };

    int id = 0;
    Phase phase = Phase::Began;
    /// In fractions of the screen, y from the **bottom**.
    Vec2 position;
    /// Since the last frame, in pixels, y upward.
    Vec2 movement;

    bool began() const { return phase == Phase::Began; }
    bool ended() const { return phase == Phase::Ended; }
};

namespace input {

/// Oldest first. The mouse is a finger while its primary button is down.
std::span<const Touch> touches();

bool held(Key key);
/// The key went down in this frame.
bool pressed(Key key);

bool mouseHeld();
bool mousePressed();
/// In fractions of the screen, y from the bottom.
Vec2 pointer();

/// Until the next scene load, holding `key` holds a finger at `position` (y from the bottom).
/// Such a finger presses no GUI button.
void standInForFinger(Key key, Vec2 position);

} // namespace input
} // namespace engine
