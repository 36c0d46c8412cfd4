#pragma once

#include "scenes/cars/car_geometry.h"
#include "scenes/kit/layout.h"

/// Pieces that several of the garage's screens are made of.
namespace scenes::workshop {

Words nameOf(const CarGeometry& car);

/// Parks a car in the middle of `area`, at most `length` long and in its own shape on any screen.
/// Gives the model, whose local units are those of its `CarGeometry`.
engine::Object& parkCar(const Layout& screen, const CarGeometry& car, engine::Rect area, float length, float angle = 0);

/// A yellow frame around `area`, in a holder whose x runs up the screen and in which the screen measures `screenSize`.
/// It stands on `area` at the local position `place`.
engine::Object& addMarker(const Layout& screen, std::string_view name, engine::Rect area, engine::Vec2 place,
                          engine::Vec2 screenSize, engine::Color fill = engine::colors::clear);

/// An icon with a light behind it, so that dark steel shows on a dark plate.
void addLitIcon(const Layout& screen, engine::Picture icon, engine::Rect area);

/// Where the selection's description is written, under the action strip.
constexpr engine::Rect description{0.04f, 0.888f, 0.92f, 0.09f};

/// The panel at the foot of the screen that holds the selection's name, action strip and description, the last in
/// a readout that fills the foot.
void addSelectionPanel(const Layout& screen);
/// Dim words in the place of the action strip, for while it is not offered.
void addStripHint(const Layout& screen, Words words, std::function<bool()> shown);

} // namespace scenes::workshop
