/*
 * Runs sox over the sound files that the build has made and holds their loudness to fixed limits.
 * The manifest supplies the names of one asset folder, each name becomes a clip, and the
 * statistics that sox prints become the two levels a test compares. Both tests keep a game session
 * open meanwhile.
 */
#include "support/session.h"

#include <cmath>
#include <cstdio>
#include <fstream>

namespace {

/// In decibels below full scale.
struct Levels {
    double peak;
    double mean;
};

Levels measure(const engine::Clip& clip) {
    // Through the environment, the path needs no quoting.
    setenv("CLIP", clip.file().c_str(), 1);
    FILE* statistics = popen("sox \"$CLIP\" -n stats 2>&1", "r");
    // NAN stays where sox prints no such line, and since it fails each comparison, an unmeasured
    // clip cannot pass.
    Levels levels{NAN, NAN};
    for (char line[200]; statistics && std::fgets(line, sizeof line, statistics);) {
        std::sscanf(line, "Pk lev dB %lf", &levels.peak);
        std::sscanf(line, "RMS lev dB %lf", &levels.mean);
    }
    EXPECT_TRUE(statistics && pclose(statistics) == 0);
    return levels;
}

/// Every clip that the build has made from one folder of the assets.
std::vector<std::string> clipsIn(const std::string& folder) {
    const std::filesystem::path assets = std::filesystem::path(engine::Clip("klik").file()).parent_path().parent_path();
    std::ifstream manifest(assets / "manifest.txt");
    std::vector<std::string> names;
    // A line that starts with "sounds/ambience/x.wav" gives "ambience/x": the folder and all from
    // the last dot on are cut off.
    for (std::string line; std::getline(manifest, line);)
        if (line.starts_with(folder))
            names.push_back(line.substr(folder.size(), line.rfind('.') - folder.size()));
    EXPECT_FALSE(names.empty());
    return names;
}

} // namespace

TEST(Clips, NoEffectIsSilentOrClips) {
    const Session game = Session::of([] {});
    for (const std::string& name : clipsIn("sounds/")) {
        const Levels levels = measure(name);
        EXPECT_LT(levels.peak, -1) << name;
        EXPECT_GT(levels.mean, name.starts_with("ambience/") ? -55 : -36) << name;
    }
}

TEST(Clips, TheTracksLastAMinuteAndAreEvenlyLoud) {
    const Session game = Session::of([] {});
    for (const std::string& name : clipsIn("music/")) {
        // clipsIn has cut the folder off, and a track is named with it, unlike an effect.
        const engine::Clip track("music/" + name);
        const Levels levels = measure(track);
        EXPECT_GE(track.seconds(), 60) << name;
        EXPECT_LT(levels.peak, -1) << name;
        EXPECT_NEAR(levels.mean, -26, 1) << name;
    }
}
