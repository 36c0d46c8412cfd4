#pragma once

#include "engine/device/screen.h"
#include "engine/render/renderer.h"
#include "engine/window/play.h"

namespace engine {

/// Starts SDL's video for as long as it lives.
class Display {
public:
    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
};

/// The desktop window of a running game: it shows the screen, and passes the player's input on.
class Window {
public:
    /// Opens it hidden and upright. Nothing else may be called before `show`.
    Window(const WindowOptions& options, PictureLoader& loader);
    /// The icon may be null.
    void show(Runtime& game, SDL_Surface* icon);

    /// Hands the waiting events to the game. False once the player has closed the window.
    bool pollEvents();
    bool minimised() const;
    /// Tells the game how much room it has, and turns the window if the game has turned.
    void fit();
    /// Draws the frame without showing it yet.
    void draw();
    void present();
    /// The seconds between the display's refreshes.
    double refreshSeconds() const;

    DrawStats drawStats() const { return renderer_->stats(); }
    /// SDL's name for the way it draws: "opengl", "opengles2", "software" and so on.
    std::string rendererName() const;

private:
    void handle(const SDL_Event& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    /// Full-screen or maximised, by SDL or by the desktop: a size that the window cannot leave.
    bool fillsDisplay() const;
    void turn();
    /// Where the picture lies in the window, in pixels.
    SDL_Rect viewport() const;
    Vec2 pixels() const;
    /// From fractions of the window to fractions of the picture.
    Vec2 onPicture(Vec2 point) const;
    Vec2 pointerAt(int x, int y) const;

    Runtime* game_ = nullptr;
    Display display_;
    Owned<SDL_Window> window_;
    Owned<SDL_Renderer> target_;
    std::unique_ptr<Renderer> renderer_;
    Orientation orientation_ = Orientation::Portrait;
    /// The size that the player left the window at when it last lay the other way.
    std::optional<SDL_Point> otherSize_;
};

} // namespace engine
