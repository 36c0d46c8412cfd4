/*
 * Decodes Ogg Vorbis into interleaved stereo floats; a file that did not open has length 0 and
 * reads as empty.
 */
#include "engine/sound/ogg_file.h"

namespace engine {

OggFile::OggFile(const std::string& path) : open_(ov_fopen(path.c_str(), &file_) == 0) {}

OggFile::~OggFile() {
    if (open_)
        ov_clear(&file_);
}

double OggFile::seconds() {
    return open_ ? ov_time_total(&file_, -1) : 0;
}

std::size_t OggFile::read(std::span<float> stereo) {
    std::size_t filled = 0;
    while (open_ && filled + 1 < stereo.size()) {
        float** channels = nullptr;
        // Counted in frames, and may give fewer than asked, hence the loop: 1024 floats with 300
        // filled leave room for 362.
        const long count = ov_read_float(&file_, &channels, static_cast<int>((stereo.size() - filled) / 2), nullptr);
        if (count <= 0)
            break;
        // A mono stream goes to both sides.
        const int right = ov_info(&file_, -1)->channels > 1 ? 1 : 0;
        for (long n = 0; n < count; ++n) {
            stereo[filled++] = channels[0][n];
            stereo[filled++] = channels[right][n];
        }
    }
    return filled;
}

void OggFile::rewind() {
    if (open_)
        ov_raw_seek(&file_, 0);
}

} // namespace engine
