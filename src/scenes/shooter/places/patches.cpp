#include "scenes/shooter/places/patches.h"

#include "engine/draw/sprite.h"
#include "scenes/kit/style.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace engine;

namespace scenes {
namespace {

struct Look {
    const char* picture;
    /// Above the ground. The road is at 10.
    int layer;
};

// In the order of `Surface`.
constexpr auto looks = std::to_array<Look>({
    {"grounds/slabs", 4},
    {"grounds/asphalt", 3},
    {"grounds/dirt", 1},
    {"grounds/gravel", 2},
    {"grounds/gravel", 20},
});

void addKerb(Object& patch, Vec2 size) {
    constexpr Vec2 tile{1.9f, 0.32f};
    for (int side = 0; side < 4; ++side) {
        const float angle = 90.f * static_cast<float>(side);
        const Vec2 span = side % 2 ? Vec2{size.y, size.x} : size;
        Object& edge = patch.addChild("Kerb", Vec2{0, span.y / 2}.rotated(angle), angle);
        auto& stones = edge.add<Sprite>("grounds/kerb", Vec2{span.x + 0.08f, tile.y});
        stones.textureScale.x = std::max(1.f, std::round(span.x / tile.x));
    }
}

void pave(Object& patch, Picture picture, Vec2 size) {
    constexpr float slab = 0.63f, slabsAcrossPicture = 3;
    const Vec2 wholeSlabs{std::round(size.x / slab), std::round(size.y / slab)};
    patch.add<Sprite>(picture, size).textureScale = wholeSlabs / slabsAcrossPicture;
    addKerb(patch, size);
}

/// Overlapping heaps: one picture stretched over it all would be a blur.
void strew(Object& patch, Picture picture, Vec2 size) {
    constexpr float widestHeap = 2.8f;
    // As shares of the picture's width: what a heap covers, and how far apart two may lie without a gap.
    constexpr float covered = 0.75f, pitch = 0.52f;
    const float width = std::min({size.x / covered, size.y / covered, widestHeap});
    const Vec2 room = size - Vec2{width, width} * covered;
    const auto countFor = [width](float length) { return 1 + static_cast<int>(length / (pitch * width) + 0.9f); };
    const auto share = [](int n, int count) {
        return count > 1 ? static_cast<float>(n) / static_cast<float>(count - 1) - 0.5f : 0;
    };

    const int columns = countFor(room.x), rows = countFor(room.y);
    for (int n = 0; n < columns * rows; ++n) {
        const Vec2 spot = room * Vec2{share(n % columns, columns), share(n / columns, rows)};
        // Turned a little, so that the heaps differ but their stones are still lit from the upper left.
        const float turn = 50 * std::sin(17 * spot.x + 29 * spot.y) - patch.angle();
        patch.addChild("Heap", spot, turn).add<Sprite>(picture, Vec2{width, width});
    }
}

} // namespace

bool isPaving(Surface surface) {
    return surface == Surface::Slabs || surface == Surface::Asphalt;
}

void layPatch(Object& patch, Surface surface, Vec2 size) {
    const Look& look = looks.at(static_cast<std::size_t>(surface));
    patch.setOrder(order::ground + look.layer);
    (isPaving(surface) ? pave : strew)(patch, look.picture, size);
}

} // namespace scenes
