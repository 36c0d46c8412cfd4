/*
 * Stands between X clients and a virtual display, listening under a display number of its own and
 * copying bytes both ways until a client asks to map a window, when that client's connection is
 * cut on both sides. The constructor claims a number with a lock file and a socket, then starts
 * the relay thread, which alone handles the links. Client bytes gather in their link until they
 * form whole messages, while the server's bytes pass straight through. The destructor ends the
 * thread before it gives up the socket and the files.
 */
#include "support/brittle_display.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int firstNumber = 600;
constexpr int numbersTried = 100;
constexpr std::uint8_t mapWindow = 8;
constexpr std::uint8_t mapSubwindows = 9;

std::string socketPath(const std::string& number) {
    return "/tmp/.X11-unix/X" + number;
}

std::string lockPath(const std::string& number) {
    return "/tmp/.X" + number + "-lock";
}

// The path starts zeroed and copy adds no terminator, so stopping one byte short keeps the last
// zero in place.
sockaddr_un address(const std::string& path) {
    sockaddr_un at{.sun_family = AF_UNIX, .sun_path = {}};
    path.copy(at.sun_path, sizeof at.sun_path - 1);
    return at;
}

/// One program's connection, and what it has sent that is not yet whole.
struct Link {
    int client;
    int server;
    std::string pending;
    bool setUp = false;
    bool bigEndian = false;

    /// The length of the next whole message from the client, once enough of it has come.
    std::optional<std::size_t> nextLength() const {
        // Until the connection is set up, its first byte names the byte order.
        const bool big = setUp ? bigEndian : pending[0] == 'B';
        // Reads an unsigned number in the client's byte order: the bytes 1, 2 give 258 when
        // big-endian and 513 when little-endian.
        const auto word = [&](std::size_t at, std::size_t bytes) {
            std::size_t value = 0;
            for (std::size_t n = 0; n < bytes; ++n)
                value = value << 8 | static_cast<std::uint8_t>(pending[at + (big ? n : bytes - 1 - n)]);
            return value;
        };
        // X pads to multiples of four, so 18 bytes take up 20.
        const auto padded = [](std::size_t bytes) { return (bytes + 3) / 4 * 4; };
        if (pending.size() < (setUp ? 4 : 12))
            return std::nullopt;
        // The setup message is 12 bytes, then the authorization name and data, each padded: a name
        // of 18 and data of 16 make 12 + 20 + 16 = 48.
        if (!setUp)
            return 12 + padded(word(6, 2)) + padded(word(8, 2));
        // Requests count their length in units of four bytes, header included, so 2 units are 8
        // bytes.
        if (const std::size_t units = word(2, 2); units != 0)
            return 4 * units;
        // A big request gives its length in the next word.
        return pending.size() < 8 ? std::nullopt : std::optional(4 * word(4, 4));
    }
};

// Leaves -1 in place of each closed descriptor, so a second cut closes nothing, and a client of -1
// marks the link for removal.
void cut(Link& link) {
    for (int* descriptor : {&link.client, &link.server})
        if (*descriptor >= 0)
            close(std::exchange(*descriptor, -1));
}

/// Passes on what the client has sent, as far as it is whole; false once it has asked for a window to be shown.
bool passOn(Link& link) {
    // The length is worked out again on each turn, as the setup message changes how the bytes
    // after it are read.
    for (std::optional<std::size_t> length; (length = link.nextLength()) && link.pending.size() >= *length;) {
        if (!link.setUp) {
            // Later requests do not repeat the byte order, so it is kept before this message is
            // erased.
            link.bigEndian = link.pending[0] == 'B';
            link.setUp = true;
        } else if (const auto opcode = static_cast<std::uint8_t>(link.pending[0]);
                   opcode == mapWindow || opcode == mapSubwindows) {
            // Returns before the write: the display gets the requests ahead of this one but never
            // the one that maps the window.
            return false;
        }
        if (write(link.server, link.pending.data(), *length) != static_cast<ssize_t>(*length))
            return false;
        link.pending.erase(0, *length);
    }
    return true;
}

// Gives -1 on failure. Poll ignores such a descriptor, and the first whole message written to it
// fails and cuts the link.
int connectTo(const std::string& number) {
    const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un at = address(socketPath(number));
    if (connect(server, reinterpret_cast<const sockaddr*>(&at), sizeof at) != 0) {
        close(server);
        return -1;
    }
    return server;
}

void relay(int listener, const std::string& behind, const std::stop_token& stop) {
    std::vector<Link> links;
    std::array<char, 65536> buffer{};
    while (!stop.stop_requested()) {
        std::vector<pollfd> watched{{listener, POLLIN, 0}};
        for (const Link& link : links)
            for (const int descriptor : {link.client, link.server})
                watched.push_back({descriptor, POLLIN, 0});
        // The timeout of 50 ms bounds how long a stop request goes unnoticed while nothing
        // arrives.
        if (poll(watched.data(), watched.size(), 50) <= 0)
            continue;
        // A link accepted here is not in `watched` yet, so it is first read on the next round.
        if (watched[0].revents & POLLIN)
            if (const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC); client >= 0)
                links.push_back({.client = client, .server = connectTo(behind)});
        // Entry 0 is the listener, and each link has two entries after it: n = 5 is watched[6],
        // the server side of link 2.
        for (std::size_t n = 0; n + 1 < watched.size(); ++n) {
            Link& link = links[n / 2];
            // The client's turn may just have cut this link, and then the server's result is
            // stale.
            if (link.client < 0 || !(watched[n + 1].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const bool fromClient = n % 2 == 0;
            const ssize_t got = read(fromClient ? link.client : link.server, buffer.data(), buffer.size());
            bool open = got > 0;
            if (open && fromClient) {
                link.pending.append(buffer.data(), static_cast<std::size_t>(got));
                open = passOn(link);
            } else if (open) {
                open = write(link.client, buffer.data(), static_cast<std::size_t>(got)) == got;
            }
            if (!open)
                cut(link);
        }
        // Waits until the loop is over, because n / 2 relies on links keeping their places.
        std::erase_if(links, [](const Link& link) { return link.client < 0; });
    }
    for (Link& link : links)
        cut(link);
}

} // namespace

BrittleDisplay::BrittleDisplay(const VirtualDisplay& behind) : behind_(behind.number()) {
    for (int tried = firstNumber; tried < firstNumber + numbersTried && listener_ < 0; ++tried) {
        const std::string number = std::to_string(tried);
        // The lock keeps X servers that start later off this number.
        const int lock = open(lockPath(number).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0444);
        if (lock < 0)
            continue;
        // X lock files hold the process id right-aligned in ten characters and a newline: 4321
        // follows six spaces.
        const std::string owner = fmt::format("{:10}\n", getpid());
        const bool locked = write(lock, owner.data(), owner.size()) == static_cast<ssize_t>(owner.size());
        close(lock);
        const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_un at = address(socketPath(number));
        if (locked && bind(listener, reinterpret_cast<const sockaddr*>(&at), sizeof at) == 0 &&
            listen(listener, 8) == 0) {
            listener_ = listener;
            number_ = number;
        } else {
            close(listener);
            unlink(lockPath(number).c_str());
        }
    }
    if (listener_ < 0)
        throw std::runtime_error("no display number is free");
    // Started last, since the thread reads behind_ and listener_.
    relay_ = std::jthread([this](const std::stop_token& stop) { relay(listener_, behind_, stop); });
}

BrittleDisplay::~BrittleDisplay() {
    // Assigning an empty jthread asks the old one to stop and joins it. This must come before the
    // close, as the thread still polls the listener.
    relay_ = {};
    close(listener_);
    unlink(socketPath(number_).c_str());
    unlink(lockPath(number_).c_str());
}

std::string BrittleDisplay::on(const std::string& command) const {
    return "env DISPLAY=:" + number_ + ' ' + command;
}
