/*
 * Holds the pieces that the garage's screens share: car names, parked models, the selection frame,
 * lit icons and the panel at the foot with its hints. Each function builds onto the Layout it is
 * given. Those whose result is moved or switched later return the object, and the conditional
 * pieces follow a function that is asked while the screen runs.
 */
#include "scenes/garage/workshop.h"

#include "garage/control/controller.h"
#include "garage/zones.h"
#include "profile/cars/car_table.h"
#include "scenes/cars/car_model.h"
#include "scenes/kit/closed_plate.h"
#include "scenes/kit/keeps_shape.h"

#include <algorithm>

using namespace engine;

namespace scenes::workshop {
namespace {

/// Any larger, and the small cars' pictures would blur.
constexpr float largestScale = 2.15f;

} // namespace

// Finds the car's index in playerCars and takes the name at that index, so both lists must keep
// the same order. A number that isn't in playerCars gives the index past the end, and at() throws.
Words nameOf(const CarGeometry& car) {
    // In the order of `playerCars`.
    constexpr std::array<Words, playerCars.size()> names{{
        {"Razudu", "Razudu"},
        {"Rozedor", "Rozedor"},
        {"Zeziz", "Zeziz"},
        {"Vrell", "Vrell"},
        {"Zize", "Zize"},
        {"Zuvudo", "Zuvudo"},
        {"Инкассатор", "Collector"},
        {"Хот-род", "Hot-rod"},
        {"Бензовоз", "Tanker"},
    }};
    return names.at(std::ranges::find(playerCars, car.number, &CarGeometry::number) - playerCars.begin());
}

Object& parkCar(const Layout& screen, const CarGeometry& car, Rect area, float length, float angle) {
    Object& stand = screen.place("stand", area).setOrder(5);
    stand.add<KeepsShape>();
    Object& model = buildCarModel(car, CarPose::Parked).root.setParent(&stand);
    // Fits the picture to `length` unless that would enlarge it too far. For a length of 2.3, a
    // picture 2 long is scaled by 1.15, while one 1 long would need 2.3 and stops at 2.15.
    const float scale = std::min(largestScale, length / car.pictureLength);
    return model.setLocalPosition({}).setLocalAngle(angle).setLocalScale(scale).setOrder(0);
}

Object& addMarker(const Layout& screen, std::string_view name, Rect area, Vec2 place, Vec2 screenSize, Color fill) {
    const Vec2 room = screen.size(wholeScreen);
    // The axes are crossed because the holder is turned by 90 degrees: its x runs up the screen
    // and so takes the scale of the height.
    const Vec2 scale{room.y / screenSize.y, room.x / screenSize.x};
    // Shifts the holder back by the turned and scaled `place`, so that the marker lands on the
    // area's centre. At scale 1, place (2, 1) turns into (-1, 2), and the holder goes to centre +
    // (1, -2).
    const Vec2 origin = screen.position(area.centre()) - (place * scale).rotated(90);
    Object& marker = screen.object().addChild("marker holder", origin, 90).setLocalScale(scale).addChild(name, place);

    // Turned back by 90 degrees, so the frame is laid out upright in a space of `screenSize`
    // centred on the marker. That is why the rectangle is placed around 0.5: a width of 0.2 starts
    // at 0.4.
    const Layout upright(marker.addChild("frame", {}, -90), screenSize);
    const Rect centred{0.5f - area.w / 2, 0.5f - area.h / 2, area.w, area.h};
    upright.plate(centred, Plate::Flat, fill);
    upright.plate(centred, Plate::Frame, palette::hazard);
    return marker.setOrder(3);
}

void addLitIcon(const Layout& screen, Picture icon, Rect area) {
    screen.picture("ui/glow", screen.inset(area, -5), palette::text.withAlpha(0.45f));
    screen.icon(icon, area);
}

void addSelectionPanel(const Layout& screen) {
    // Reaches past the sides and the foot of the screen, so only its top edge is in view.
    screen.plate({-0.06f, 0.77f, 1.12f, 0.28f});
    screen.plate(screen.inset(garage_zones::actionStrip, 5), Plate::Well);
    // Closed while there is nothing to read, as a tall screen would leave a long empty well.
    const Rect readout = screen.inset(description, -4);
    screen.plate(readout, Plate::Well);
    const Layout closed =
        screen.groupShownWhile("closed readout", [] { return MainMenu::view.TextOpicanie->text.empty(); });
    addClosedPlate(closed, readout, screen.inset(readout, 7));
}

void addStripHint(const Layout& screen, Words words, std::function<bool()> shown) {
    screen.groupShownWhile("hint", std::move(shown))
        .label(words, screen.inset(garage_zones::actionStrip, 16), {.size = 20, .color = palette::dim});
}

} // namespace scenes::workshop
