#pragma once

#include <string>
#include <vector>

namespace engine {

/// What drawing has cost.
struct DrawStats {
    // In the last frame
    int quads = 0;
    int batches = 0;
    double pictureMegabytes = 0;

    // Since the launch
    int linesRasterised = 0;
    /// The main thread's time in handing pictures and lines to the rasteriser, which copies them into its own memory.
    double uploadMilliseconds = 0;
    /// Pictures that had to be read in mid-scene.
    std::vector<std::string> loadedLate;
};

} // namespace engine
