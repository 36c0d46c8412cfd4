#include "engine/core/console.h"
#include "engine/render/sdl.h"
#include "engine/window/play.h"

#include <cstdlib>
#include <ctime>
#include <ifaddrs.h>
#include <net/if.h>
#include <random>

namespace engine {

namespace {

LocalTime localTime() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    constexpr long secondsAMinute = 60;
    return {.year = parts.tm_year + 1900,
            .dayOfYear = parts.tm_yday + 1,
            .hour = parts.tm_hour,
            .minute = parts.tm_min,
            .second = std::min(parts.tm_sec, 59),
            .utcOffsetMinutes = static_cast<int>(parts.tm_gmtoff / secondsAMinute)};
}

std::string preferredLanguage() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? locales->language : "en";
}

bool anyInterfaceUp() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next)
        found = entry->ifa_addr && (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING &&
                (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
    freeifaddrs(interfaces);
    return found;
}

/// The game asks several times a frame; the system is asked every few seconds.
std::function<bool()> networkWatch() {
    constexpr Uint64 milliseconds = 3000;
    return [reachable = false, due = Uint64{0}]() mutable {
        if (const Uint64 now = SDL_GetTicks64(); now >= due) {
            reachable = anyInterfaceUp();
            due = now + milliseconds;
        }
        return reachable;
    };
}

void openLink(std::string_view url) {
    if (SDL_OpenURL(std::string(url).c_str()) != 0)
        tellConsole("cannot open {}: {}", url, SDL_GetError());
}

} // namespace

Machine thisMachine(std::filesystem::path saveFile) {
    return {.saveFile = std::move(saveFile),
            .seed = std::random_device()(),
            .language = preferredLanguage(),
            .clock = localTime,
            .networkReachable = networkWatch(),
            .openLink = openLink};
}

std::filesystem::path userDataFolder(const std::string& name) {
    // Only an absolute path counts: an empty value means the variable is unset, but SDL would take it for the
    // root folder, and a relative one would put the save wherever the game happened to be started from.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && !std::filesystem::path(data).is_absolute())
        unsetenv("XDG_DATA_HOME");
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", name.c_str()), SDL_free);
    if (!folder)
        throw Error(std::string("cannot make a folder for the save: ") + SDL_GetError());
    return folder.get();
}

} // namespace engine
