#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// Mixes the music and ambience. The game steers it from the main thread while the audio thread calls `mix`.
class StreamMixer {
public:
    struct Settings {
        float volume = 1;
        bool loop = false;
        float lowPassCutoff = 0;
        float highPassCutoff = 0;
        bool highPass = false;
    };

    /// Gives a number for the stream, never 0.
    int start(std::string file, const Settings& settings);
    void adjust(int stream, const Settings& settings);
    void stop(int stream);
    /// While held, the streams are silent and keep their places.
    void hold(bool held);

    /// Overwrites `stereo` with the next samples.
    void mix(std::span<float> stereo);

private:
    struct Voice;
    struct Stream {
        std::shared_ptr<Voice> voice;
        Settings settings;
    };

    /// Guards the three below, and is never held while a file is read.
    std::mutex mutex_;
    std::map<int, Stream> streams_;
    int lastNumber_ = 0;
    bool held_ = false;

    std::vector<float> block_;
};

} // namespace engine
