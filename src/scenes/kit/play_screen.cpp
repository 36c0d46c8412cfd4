/*
 * Hangs a scaled child under the camera and sizes its layout to allow for that scale, so
 * `halfHeight` and, for portrait, `roll` must be set before the call.
 */
#include "scenes/kit/play_screen.h"

#include "race/level/screen_stretch.h"

using namespace engine;

namespace scenes {

PlayScreen addPlayScreen(Camera& camera, Orientation orientation) {
    Object& holder = camera.object().addChild("screen");
    const float viewHeight = 2 * camera.halfHeight;
    if (orientation == Orientation::Portrait) {
        holder.setLocalScale({1, raceStretch * 9 / 16});
        return {
            holder, {holder.addChild("upright", {}, camera.roll), {viewHeight / raceStretch, viewHeight}}, orientation};
    }
    // Scaled evenly at 16:9; wider screens stretch it.
    const float scale = shooterStretch * 16 / 9;
    // The scale cancels out: the layout comes to `viewHeight` high and 16 / 9 of that wide.
    holder.setLocalScale(scale);
    return {holder, {holder, {viewHeight / shooterStretch, viewHeight / scale}}, orientation};
}

} // namespace scenes
