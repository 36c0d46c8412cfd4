#pragma once

#include "engine/core/geometry.h"

#include <string>
#include <string_view>

namespace engine {

/// A cheap handle to a picture, named by its path under `assets/art` without the ending: "ui/icons/money".
/// Naming one that does not exist is an `Error`, so make pictures while building a scene, not as global constants.
class Picture {
public:
    /// The scale at which a sprite without a size of its own is drawn.
    static constexpr float pixelsPerUnit = 256;

    /// No picture: nothing is drawn.
    Picture() = default;
    Picture(std::string_view name);
    Picture(const char* name) : Picture(std::string_view(name)) {}
    Picture(const std::string& name) : Picture(std::string_view(name)) {}
    /// A white square, to be tinted: bars, veils, lines.
    static Picture solid();

    explicit operator bool() const { return id_ != 0; }
    bool operator==(const Picture&) const = default;
    bool isSolid() const;
    const std::string& name() const;
    Vec2 pixels() const;
    /// Small, dense, and the same for the life of the process.
    int id() const { return id_; }

private:
    int id_ = 0;
};

/// Has a picture, or every picture in a folder and below it, loaded with the scene that is being built.
/// What the scene shows in its first frame is loaded anyway; name what is spawned or shown later, or play will hitch.
void preloadPictures(std::string_view pictureOrFolder);

} // namespace engine
