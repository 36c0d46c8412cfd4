#pragma once

#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A cheap handle to a sound, named by its path under `assets/sounds` without the ending ("klik", "gun/shoot1"),
/// or to a track ("music/M1"). Naming one that does not exist is an `Error`, so make clips while building a scene.
class Clip {
public:
    /// No clip: playing it does nothing.
    Clip() = default;
    Clip(std::string_view name);
    Clip(const char* name) : Clip(std::string_view(name)) {}
    Clip(const std::string& name) : Clip(std::string_view(name)) {}

    explicit operator bool() const { return id_ != 0; }
    bool operator==(const Clip&) const = default;
    const std::string& name() const;
    std::string file() const;
    float seconds() const;
    /// Music and ambience are read from the disk as they play. Only they can loop and be filtered.
    bool streamed() const;
    /// Small, dense, and the same for the life of the process.
    int id() const { return id_; }

private:
    int id_ = 0;
};

/// The ids of the clips named for the first time since the first `seen` were, once there are any, or none once
/// `stop` is asked for. `seen` moves past them. A speaker reads its effects in this order, as scenes name them.
std::vector<int> awaitNamedClips(std::size_t& seen, const std::stop_token& stop);

} // namespace engine
