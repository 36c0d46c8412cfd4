/*
 * Builds the screen on which cars are picked and bought: rows on the left, the bay with the car's
 * model, a progress line, and the shop with its note. A model is built for every row up front and
 * handed over hidden through car_list::view, which also gets the row marker. Most of the rest
 * follows shared state by itself: groups ask car_list::locked and CarSelect::carnumber whether to
 * show. CarList, lockAlert and CarShop are added to the cell's object and work on the pieces made
 * here.
 */
#include "engine/engine.h"
#include "garage/cars/car_black.h"
#include "garage/cars/car_list.h"
#include "garage/cars/car_shop.h"
#include "garage/control/lock_alert.h"
#include "garage/scenery/menu_shoot.h"
#include "profile/cars/car_select.h"
#include "race/level/fade.h"
#include "scenes/cars/ability_looks.h"
#include "scenes/cars/car_model.h"
#include "scenes/effects/effects.h"
#include "scenes/garage/garage_scene.h"
#include "scenes/garage/workshop.h"

using namespace engine;

namespace scenes {
namespace {

constexpr Rect bay{0.425f, 0.204f, 0.56f, 0.5f};
constexpr Rect note{0.015f, 0.775f, 0.97f, 0.118f};
constexpr float carLength = 2.45f;
/// In fade levels a second: the lamp is on after two thirds of a second.
constexpr float lampSpeed = 450;

void addRows(const Layout& page) {
    // The rows run off the left edge, like tabs.
    const auto plateOf = [&](std::size_t row) {
        // A start of -0.15 and a width of 1.15 add up to 1, so the right edge stays where rowZone
        // has it and the plate grows only to the left.
        return page.inset(car_list::rowZone(row).part({-0.15f, 0, 1.15f, 1}), 1.5f);
    };
    for (std::size_t row = 0; row < car_list::rows.size(); ++row)
        page.plate(plateOf(row), Plate::Button);
    // One marker serves all the rows. It is made after every plate and before the pictures and
    // names, in the order in which they lie on each other, and it starts on row 0.
    car_list::view.slot = page.plate(plateOf(0), Plate::Chosen).object();

    for (std::size_t row = 0; row < car_list::rows.size(); ++row) {
        const CarGeometry& car = *carGeometry(car_list::rows[row]);
        const Rect picture = car_list::rowZone(row).part({0.04f, 0.14f, 0.36f, 0.72f});
        const Rect name = car_list::rowZone(row).part({0.43f, 0.2f, 0.52f, 0.6f});

        // Each row is built twice, open and locked, under opposite conditions, so exactly one of
        // the two shows and a bought car needs no rebuilding. The conditions outlive the loop,
        // which is why they hold a copy of the car's number.
        const Layout open =
            page.groupShownWhile("open row", [number = car.number] { return !car_list::locked(number); });
        open.icon(carPicture(car, "swatch0"), picture);
        open.label(workshop::nameOf(car), name, {.size = 21, .align = Align::Left, .shadow = true});

        const Layout shut =
            page.groupShownWhile("locked row", [number = car.number] { return car_list::locked(number); });
        shut.icon(carPicture(car, "swatch0"), picture, colors::black.withAlpha(0.7f));
        shut.icon("ui/glyphs/lock", page.inset(picture, 9), palette::dim);
        shut.label(workshop::nameOf(car), name, {.size = 21, .color = palette::dim, .align = Align::Left});
    }
}

/// A show that hits nothing, and is over before it reaches the screen above.
Template showShot(std::string name, std::vector<ParticleStyle> styles) {
    // The template keeps the styles, so it can be used again after this function has returned.
    // Each shot sets autoPlay on its own copies and is destroyed after 0.35 s, just past the
    // longest life given below, the flame's 0.3 s.
    return {std::move(name), [styles = std::move(styles)](Object& shot) {
                for (ParticleStyle style : styles) {
                    style.autoPlay = true;
                    shot.add<Particles>(style);
                }
                shot.setOrder(order::shots).destroyAfter(0.35f);
            }};
}

// A single streak: at speed 6 for 0.22 s it gets 6 × 0.22 = 1.32 units far.
Template tracer() {
    const ParticleStyle streak{.picture = "race/shots/tracer",
                               .blend = Blend::Additive,
                               .burst = 1,
                               .life = {0.22f},
                               .size = {0.42f},
                               .speed = {6},
                               .direction = {0},
                               .aligned = true};
    return showShot("Display shot", {streak, effects::muzzleFlash(0.24f)});
}

Template flame() {
    const ParticleStyle tongue{.picture = "race/shots/flame",
                               .blend = Blend::Additive,
                               .burst = 7,
                               .life = {0.18f, 0.3f},
                               .size = {0.14f, 0.22f},
                               .growth = 2,
                               .speed = {0.6f, 2.2f},
                               .direction = {80, 100}};
    return showShot("Display flame", {tongue});
}

// Hangs the firing point on the model, in the model's own units. A muzzle with x other than 0
// means a twin gun, and 0 means a gun on the middle line. The model must have its final scale by
// now, since the Vrell branch reads it.
void addGun(Object& model, const CarGeometry& car) {
    Object& mount = model.addChild("gun");
    Vec2 muzzle = car.muzzle;
    if (muzzle.x != 0) {
        // The mount is scaled so that a twin gun's two places fall on this car's barrels.
        muzzle = MenuShoot::rightBarrel;
        // Scaling moves rightBarrel exactly onto car.muzzle, and its mirror image onto the other
        // barrel. If the place were at x 0.2 and the car's barrel at 0.3, the mount would be
        // stretched by 1.5. Both coordinates of rightBarrel are divisors and must not be 0.
        mount.setLocalScale({car.muzzle.x / muzzle.x, car.muzzle.y / muzzle.y});
    } else if (car.number == carNumber::Vrell) {
        // The offset is scaled along with the model, so dividing by the model's scale first keeps
        // the reach the same however large the car is parked.
        muzzle.y -= MenuShoot::vrellReach / model.localScale().y;
    }
    model.add<MenuShoot>(mount.addChild("muzzle", muzzle), tracer(), flame());
}

// Walks the whole tree below the object and marks each part that has a sprite. Parts added later
// are missed: addBay hangs the gun after this call, so the gun's objects are not visited.
void blackOutWhenLocked(Object& object) {
    if (object.find<Sprite>())
        object.add<CarBlack>();
    for (Object* child : object.children())
        blackOutWhenLocked(*child);
}

void addBay(const Layout& cell) {
    cell.picture("garage/cars/bay", bay);
    Sprite& lamplight = cell.picture("garage/cars/lamplight", bay.inset(-0.06f, -0.04f));
    lamplight.object().add<FADE>(lamplight, lampSpeed);

    for (std::size_t row = 0; row < car_list::rows.size(); ++row) {
        const CarGeometry& car = *carGeometry(car_list::rows[row]);
        const Layout art = cell.group("art");
        Object& model = workshop::parkCar(art, car, bay, carLength);
        blackOutWhenLocked(model);
        addGun(model, car);
        // The index is the row's number, so art must keep the order of car_list::rows.
        car_list::view.art[row] = art.object().hide();
    }
    // A template makes its particles only when a shot is fired, so without this the pictures would
    // first be asked for at the first shot.
    for (const char* picture : {"race/shots/tracer", "race/shots/flame", "effects/muzzle"})
        preloadPictures(picture);

    Object& lock = cell.place("Padlock", bay).setOrder(10).hide();
    Sprite& padlock = lock.add<Sprite>("ui/glyphs/lock", Vec2{cell.points(72)});
    padlock.keepShape = true;
    cell.object().add<lockAlert>(lock, padlock, true);
}

/// How far an open car has come, in the place of a locked one's price.
void addProgress(const Layout& cell) {
    // Fits between the bay, which ends at 0.204 + 0.5 = 0.704, and the note, which starts at
    // 0.775: this row runs from 0.713 to 0.763.
    constexpr Rect row{bay.x, 0.713f, bay.w, 0.05f};
    constexpr Rect level = row.part({0, 0, 0.49f, 1});
    constexpr Rect experience = row.part({0.51f, 0, 0.49f, 1});
    const Layout progress = cell.groupShownWhile("progress", [] { return !car_list::locked(CarSelect::carnumber); });
    progress.plate(level, Plate::Well);
    progress.label({"Уровень", "Level"}, level.part({0.08f, 0, 0.54f, 1}), {.size = 19, .color = palette::dim});
    progress.number(a1::curCarLvl, level.part({0.66f, 0.26f, 0.28f, 0.48f}), {.limit = a1::Limit_99});
    progress.plate(experience, Plate::Well);
    progress.icon("ui/icons/experience", experience.part({0.05f, 0.16f, 0.22f, 0.68f}));
    progress.number(a1::exp, experience.part({0.31f, 0.26f, 0.62f, 0.48f}));
}

// Makes a group for every car at once and lets the chosen number pick the one that shows.
void addAbilities(const Layout& card) {
    for (const int car : car_list::rows) {
        const Layout pair = card.groupShownWhile("abilities", [car] { return CarSelect::carnumber == car; });
        for (Rect half = note.part({0.04f, 0.17f, 0.45f, 0.66f}); const AbilityLook& ability : abilityLooks(car)) {
            pair.plate(half, Plate::Well);
            pair.icon(ability.icon, half.part({0.04f, 0.12f, 0.25f, 0.76f}));
            pair.label({"Способность", "Ability"}, half.part({0.33f, 0.14f, 0.62f, 0.28f}),
                       {.size = 15, .color = palette::dim, .align = Align::Left});
            pair.label(ability.name, half.part({0.33f, 0.42f, 0.62f, 0.42f}), {.size = 20, .align = Align::Left});
            // half is in fractions of the cell, so the step of 0.47 notes is multiplied by the
            // note's width. The plates cover 0.04 to 0.49 and 0.51 to 0.96 of the note; a third
            // would run off its right end.
            half.x += 0.47f * note.w;
        }
    }
}

void addShop(const Layout& cell) {
    constexpr Rect buy = car_list::buyZone;
    constexpr Rect price{0.725f, buy.y + 0.003f, 0.26f, buy.h - 0.006f};
    constexpr Rect currency = price.part({0.05f, 0.14f, 0.28f, 0.72f});

    CarShop::Panel shop;
    const Layout offer = cell.group("BuyPanel");
    shop.BuyPanel = offer.object().hide();
    // The button and LockedStars share one zone, as the money and battery icons share another.
    // CarShop gets each of them separately, so one of a pair can show without the other.
    shop.BuyButton = offer.button({"Купить", "Buy"}, buy, Plate::Primary).object();

    const Layout needsStars = offer.group("LockedStars");
    shop.LockedStars = needsStars.object();
    needsStars.plate(cell.inset(buy, 3), Plate::Well);
    needsStars.icon("ui/glyphs/lock", buy.part({0.1f, 0.24f, 0.2f, 0.52f}), palette::bad);
    needsStars.icon("ui/icons/star", buy.part({0.68f, 0.2f, 0.22f, 0.6f}));
    shop.TextStars = needsStars.text("", buy.part({0.33f, 0.15f, 0.32f, 0.7f}), {.size = 26, .color = palette::bad});

    offer.plate(price, Plate::Well);
    shop.IconMoney = offer.icon("ui/icons/money", currency).object();
    shop.IconBattery = offer.icon("ui/icons/battery", currency).object();
    shop.TextPrice = offer.text("", price.part({0.36f, 0.1f, 0.58f, 0.8f}), {.size = 26});

    cell.plate(note);
    WorldText& line = cell.text("", cell.inset(note, 14), {.size = 22});
    // The note's plate is shared: the abilities give way as soon as the line holds any text, and
    // return when it is emptied.
    addAbilities(cell.groupShownWhile("nothing to note", [line = Ref(line)] { return line->text.empty(); }));
    shop.TextCar = line;
    cell.object().add<CarShop>(shop);
}

} // namespace

// car_list::view is complete only after both addRows and addBay have run: the first enters the
// marker, the second the models.
void addCarListScreen(const Layout& cell) {
    cell.object().add<CarList>();
    const Layout page = cell.group("page1");
    car_list::view.page1 = page.object();
    addRows(page);
    addBay(cell);
    addProgress(cell);
    addShop(cell);
}

} // namespace scenes
