/*
 * Opens the game's window through SDL, passes input to the game and keeps the window's shape in
 * step with the screen's orientation. The window is made hidden, and `show` must hand over the
 * game before `pollEvents` or `fit`, which reach through `game_`. In each frame events come first,
 * then `fit` settles the shape and tells the game its size in pixels, and `draw` and `present` put
 * out the picture. Drawing and pointer positions both go by `viewport`, so a touch lands on what
 * is seen beneath it.
 */
#include "engine/window/window.h"

#include "engine/draw/stage.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

/// The window leaves room for its own title bar and the desktop's panels.
constexpr float shareOfDisplay = 0.9f;
constexpr float longestSide = 1088;
constexpr int smallestSide = 180;
constexpr int usualRefreshRate = 60;

SDL_Rect usableBounds(int display) {
    // These bounds stand if SDL cannot tell the real ones.
    SDL_Rect bounds{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(display, &bounds);
    return bounds;
}

/// The largest window of the usual shape that fits the display.
SDL_Point firstSize(Orientation orientation, int display) {
    const SDL_Rect room = usableBounds(display);
    const Vec2 shape = orientation == Orientation::Portrait ? Vec2{9.f / 16, 1} : Vec2{1, 9.f / 16};
    // The length is that of the longer side. A room of 1920 by 1080 gives a portrait window 972
    // long, so 547 by 972, while a landscape one stops at `longestSide`, 1088 by 612.
    const float length = std::min({longestSide, static_cast<float>(room.w) * shareOfDisplay / shape.x,
                                   static_cast<float>(room.h) * shareOfDisplay / shape.y});
    return {roundToInt(shape.x * length), roundToInt(shape.y * length)};
}

Owned<SDL_Window> openHidden(const WindowOptions& options) {
    SDL_Point size = firstSize(Orientation::Portrait, 0);
    // Without a window manager nobody else would make a full-screen window that large.
    if (SDL_Rect display{}; options.fullscreen && SDL_GetDisplayBounds(0, &display) == 0)
        size = {display.w, display.h};
    const auto open = [&](Uint32 kind) {
        return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                kind | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN |
                                    (options.fullscreen ? Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP} : 0));
    };
    // If no OpenGL window can be made, a plain one is tried before giving up.
    SDL_Window* window = open(SDL_WINDOW_OPENGL);
    return own(window ? window : open(0), "open a window");
}

} // namespace

Display::Display() {
    // Left to itself, SDL would take a machine without a display and run the game unseen.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM",
                            SDL_HINT_DEFAULT);
    // Touches arrive as finger events already; as mouse events too, each would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw Error(std::string("there is no display to open a window on: ") + SDL_GetError());
    // Keys are read by scancode and no text event is handled, so text input has no use here.
    SDL_StopTextInput();
    // Flat, tinted pictures need no depth buffer. SDL's OpenGL shaders stay on: without them the pictures are drawn
    // as blank quads, and a software renderer's window, which SDL shows through OpenGL, goes blank once it is resized.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

Display::~Display() {
    SDL_Quit();
}

// Presenting waits for the display's refresh, which paces the loop in `play` wherever the driver
// keeps to it.
Window::Window(const WindowOptions& options, PictureLoader& loader)
    : window_(openHidden(options)),
      target_(own(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC), "draw in the window")),
      renderer_(std::make_unique<Renderer>(*target_, loader)) {
    SDL_SetWindowMinimumSize(window_.get(), smallestSide, smallestSide);
}

void Window::show(Runtime& game, SDL_Surface* icon) {
    // Only a pointer is kept, so the game must outlive every later use of the window's events and
    // `fit`.
    game_ = &game;
    if (icon)
        SDL_SetWindowIcon(window_.get(), icon);
    SDL_ShowWindow(window_.get());
}

// Empties the queue, or gives false at a quit and leaves the events behind it unread.
bool Window::pollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT)
            return false;
        handle(event);
    }
    return true;
}

void Window::handle(const SDL_Event& event) {
    Controls& controls = game_->controls();
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Repeats are dropped, so a held key is one press. `Key` is cast straight from SDL's
        // scancodes and must keep to their numbers; only the back key is translated.
        if (event.key.repeat == 0)
            controls.setKey(event.key.keysym.scancode == SDL_SCANCODE_AC_BACK
                                ? Key::Back
                                : static_cast<Key>(event.key.keysym.scancode),
                            event.type == SDL_KEYDOWN);
        break;
    case SDL_MOUSEMOTION:
        // The mouse is one more finger with an id of its own, and its moves are passed on with no
        // button down too.
        controls.fingerMove(Controls::mouse, pointerAt(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            controls.fingerDown(Controls::mouse, pointerAt(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            controls.fingerUp(Controls::mouse);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleFinger(event.tfinger);
        break;
    case SDL_WINDOWEVENT:
        // The release may go to another window, and whatever was down would then stay down.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            controls.liftAll();
        break;
    default:
        break;
    }
}

void Window::handleFinger(const SDL_TouchFingerEvent& event) {
    // A laptop's touchpad also has fingers, but they are not on the picture.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    Controls& controls = game_->controls();
    // The low 31 bits fit an int and are never negative: 0x80000005 becomes 5.
    const auto id = static_cast<int>(event.fingerId & 0x7fffffff);
    const Vec2 position = onPicture({event.x, event.y});
    if (event.type == SDL_FINGERDOWN)
        controls.fingerDown(id, position);
    // Sent for a lift as well, so that the finger goes up from its last position.
    controls.fingerMove(id, position);
    if (event.type == SDL_FINGERUP)
        controls.fingerUp(id);
}

bool Window::minimised() const {
    // A hidden window counts too, so `play` idles rather than draws while nothing can be seen.
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

bool Window::fillsDisplay() const {
    if ((SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) != 0)
        return true;
    // A window that the desktop has made full-screen carries no flag of it, only the display's size.
    SDL_Rect display{};
    SDL_Point size{};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    // SDL gives a negative index when it cannot tell the display; the first one is taken then.
    return SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_.get()), 0), &display) == 0 &&
           size.x == display.w && size.y == display.h;
}

void Window::turn() {
    orientation_ = screen::orientation();
    SDL_Rect was{};
    SDL_GetWindowPosition(window_.get(), &was.x, &was.y);
    SDL_GetWindowSize(window_.get(), &was.w, &was.h);
    const int display = std::max(SDL_GetWindowDisplayIndex(window_.get()), 0);
    // The present size is put by and the one from before the last turn comes back, so each
    // orientation keeps the size the player gave it. The first turn has none to bring back and
    // works one out.
    const SDL_Point size =
        std::exchange(otherSize_, SDL_Point{was.w, was.h}).value_or(firstSize(orientation_, display));

    // It turns about its middle, as far as the display allows.
    const SDL_Rect room = usableBounds(display);
    SDL_SetWindowSize(window_.get(), size.x, size.y);
    // A window of 547 by 972 at 686, 54 that becomes 1088 by 612 moves to 416, 234. The lower
    // bound is applied last, so a window larger than the room keeps its top left corner inside.
    SDL_SetWindowPosition(window_.get(),
                          std::max(std::min(was.x + (was.w - size.x) / 2, room.x + room.w - size.x), room.x),
                          std::max(std::min(was.y + (was.h - size.y) / 2, room.y + room.h - size.y), room.y));
}

void Window::fit() {
    // A window that fills the display keeps its shape, and turns once the player gives it back its own.
    if (orientation_ != screen::orientation() && !fillsDisplay())
        turn();
    // The window has one size at a time, so both orientations are given it, afresh in every frame
    // to follow a resize.
    game_->machine().portraitSize = game_->machine().landscapeSize = pixels();
}

Vec2 Window::pixels() const {
    int width = 0;
    int height = 0;
    // On a high-density display this is more than the window's own size, which SDL counts in other
    // units.
    SDL_GetRendererOutputSize(target_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

SDL_Rect Window::viewport() const {
    // The picture sits in the middle: 1000 pixels across in an output of 1200 leave 100 on the
    // left.
    const Vec2 margin = (pixels() - screenPixels()) / 2;
    return {floorToInt(margin.x), floorToInt(margin.y), screen::width(), screen::height()};
}

Vec2 Window::onPicture(Vec2 point) const {
    const SDL_Rect picture = viewport();
    // Takes a share of the whole output and gives a share of the picture. With that margin of 100,
    // 0.5 stays 0.5 and 0 becomes -0.1, so a point in the margin falls outside 0 to 1.
    const Vec2 at = point * pixels();
    return {(at.x - static_cast<float>(picture.x)) / static_cast<float>(picture.w),
            (at.y - static_cast<float>(picture.y)) / static_cast<float>(picture.h)};
}

Vec2 Window::pointerAt(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    // Mouse positions come in window units, not pixels, so they are divided by the window's size
    // and not by `pixels`.
    return onPicture(
        {static_cast<float>(x) / static_cast<float>(width), static_cast<float>(y) / static_cast<float>(height)});
}

void Window::draw() {
    renderer_->drawFrame(viewport());
}

void Window::present() {
    SDL_RenderPresent(target_.get());
}

std::string Window::rendererName() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(target_.get(), &info);
    return info.name ? info.name : "";
}

double Window::refreshSeconds() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(std::max(SDL_GetWindowDisplayIndex(window_.get()), 0), &mode);
    // A rate of 0 means that it is unknown. At 60 this gives about 0.0167, against which `play`
    // judges whether a frame came early.
    return 1.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : usualRefreshRate);
}

} // namespace engine
