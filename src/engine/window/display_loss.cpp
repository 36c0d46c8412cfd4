#include "engine/window/display_loss.h"

#include "engine/core/console.h"

#include <X11/Xlib.h>

#include <cerrno>
#include <dlfcn.h>
#include <exception>
#include <string>
#include <unistd.h>
#include <utility>

namespace engine {

namespace {

using SetHandler = XIOErrorHandler (*)(XIOErrorHandler);

std::function<LastSave()> lastSave;
XIOErrorHandler previous = nullptr;

/// SDL opens Xlib only for a display of that kind, so it is looked up here rather than linked. It is loaded before SDL
/// opens a display, so that the handler is there from the first request.
SetHandler setHandler() {
    // Never closed, so that Xlib stays while it holds the handler.
    static void* const library = dlopen("libX11.so.6", RTLD_LAZY);
    return library ? reinterpret_cast<SetHandler>(dlsym(library, "XSetIOErrorHandler")) : nullptr;
}

/// The end of the line that tells the terminal, once the last save has been tried.
std::string howFarTheSaveGot() {
    try {
        return lastSave() == LastSave::Made ? "what was played is saved"
                                            : "what was played is saved but for the frame that it cut short";
    } catch (const std::exception& failure) {
        return fmt::format("what was played since the save was last written is lost: {}", failure.what());
    }
}

[[noreturn]] int leave(Display* display) {
    tellConsole("{}: lost the display {}; the game ends, and {}", program_invocation_short_name, DisplayString(display),
                howFarTheSaveGot());
    // Without the destructors, which may wait for threads; the system takes back what they would have freed.
    _exit(1);
}

} // namespace

DisplayLoss::DisplayLoss(std::function<LastSave()> save) {
    lastSave = std::move(save);
    if (const SetHandler set = setHandler())
        previous = set(leave);
}

DisplayLoss::~DisplayLoss() {
    if (const SetHandler set = setHandler())
        set(previous);
    lastSave = nullptr;
}

} // namespace engine
