#include "scenes/garage/levels/diorama.h"

#include "scenes/cars/car_model.h"

#include <algorithm>

using namespace engine;

namespace scenes {

std::string smallRoad(std::string_view road) {
    std::string name(road);
    std::ranges::replace(name, ' ', '_');
    std::ranges::replace(name, '-', '_');
    return "garage/roads/" + name;
}

std::string carPortrait(int number) {
    return carPicture(*carGeometry(number), "portrait");
}

void addDiorama(const Layout& layout, Rect area, Picture ground, std::span<const Figure> figures) {
    const float height = layout.size(area).y;
    layout.tiles(ground, area, height / layout.points(1));
    for (const Figure& figure : figures) {
        // Most dioramas wait on screens that are not open yet, and a large hidden picture is only read when asked for.
        preloadPictures(figure.picture);
        Object& object = layout.place("figure", area.part({figure.at.x, figure.at.y, 0, 0}));
        object.setLocalAngle(figure.angle).add<Sprite>(figure.picture, Vec2{0, figure.size * height}).keepShape = true;
    }
    layout.picture("garage/levels/depth", area);
}

} // namespace scenes
