#pragma once

#include <span>
#include <string>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace engine {

/// All sound is made and mixed at this rate, in two channels.
constexpr int sampleRate = 44100;

/// An Ogg Vorbis file, read from start to end. One that cannot be opened has no samples.
class OggFile {
public:
    explicit OggFile(const std::string& path);
    ~OggFile();
    OggFile(const OggFile&) = delete;
    OggFile& operator=(const OggFile&) = delete;

    double seconds();
    /// Fills `stereo` with left and right samples in turn, and gives how many; fewer only at the end.
    std::size_t read(std::span<float> stereo);
    void rewind();

private:
    OggVorbis_File file_{};
    bool open_;
};

} // namespace engine
