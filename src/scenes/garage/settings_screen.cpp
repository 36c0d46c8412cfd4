/*
 * Lays out the settings: language, controls, glass, sound and music volumes, and two service
 * icons. The language buttons and the glass switch follow the MainMenu values through conditions.
 * The volume markers, the two faces of the control switch and the service icons are instead handed
 * to the Settings component in its Parts. The zones shared with that component come from
 * settings_zones, so pictures and touch areas are laid out from the same numbers.
 */
#include "garage/settings/settings.h"
#include "profile/main_menu.h"
#include "scenes/garage/garage_scene.h"
#include "scenes/garage/themed_panel.h"
#include "scenes/garage/workshop.h"

#include <fmt/core.h>

using namespace engine;
using namespace settings_zones;
using MainMenu::Settings;

namespace scenes {
namespace {

void addHeading(const Layout& cell, Words heading, Rect over) {
    // The heading ends 0.002 above the area it names: it starts 0.034 higher and is 0.032 tall.
    cell.label(heading, {over.x, over.y - 0.034f, over.w, 0.032f}, {.size = 21, .shadow = true});
}

/// Each language is named in itself, for a player who cannot read the other.
void addLanguage(const Layout& cell, std::string_view name, Rect zone, bool russianOne) {
    // Only the value 1 counts as Russian; with any other value the English button is the chosen
    // one. Since both sides are compared as booleans, exactly one of the two buttons is chosen.
    const auto chosen = [russianOne] { return (MainMenu::rus == 1) == russianOne; };
    // The name is given for both languages, so the caption stays the same when the language
    // changes.
    cell.groupShownWhile("language", std::not_fn(chosen)).button({name, name}, zone);
    cell.groupShownWhile("chosen language", chosen).button({name, name}, zone, Plate::Chosen);
}

Object& addVolumeMarker(const Layout& cell, std::string_view name, Rect scale) {
    const Rect mute = volumeStep(scale, 0);
    // The share of the screen's width between the first step and the last, which is how far the
    // marker has to move.
    const float travel = volumeStep(scale, Settings::volumes.size() - 1).x - mute.x;
    // Finds how wide the screen is in the marker's own units. If the places for volumes 0 and 1
    // were 300 apart and the travel 0.6 of the screen, the screen would be 300 / 0.6 = 500 wide.
    // The place for 0 has to be the greater one, or the width would come out negative.
    const float screenWidth = (Settings::markerPlace(0) - Settings::markerPlace(1)) / travel;
    const Vec2 room = cell.size(wholeScreen);
    // Scales the room so that its width becomes screenWidth and its proportions are kept: 1080 x
    // 1920 with a width of 500 gives about 500 x 889. The marker starts at volume 0, over the step
    // whose zone gives its shape.
    return workshop::addMarker(cell, name, cell.inset(mute, 2), {0, Settings::markerPlace(0)},
                               room * (screenWidth / room.x), palette::hazard.withAlpha(0.14f));
}

Object& addVolumeScale(const Layout& cell, Words heading, std::string_view markerName, Rect scale) {
    // The number of names has to match Settings::volumes, because the marker's travel is measured
    // to the last of those volumes, while the zones are drawn from this list.
    constexpr std::array<Words, 4> steps{{{"Выкл", "Off"}, {"Тихо", "Low"}, {"Средне", "Medium"}, {"Громко", "High"}}};
    addHeading(cell, heading, scale);
    for (std::size_t step = 0; step < steps.size(); ++step) {
        const Rect zone = volumeStep(scale, step);
        cell.plate(cell.inset(zone, 3), Plate::Button);
        cell.icon(fmt::format("garage/settings/volume{}", step), zone.part({0.25f, 0.16f, 0.5f, 0.42f}));
        cell.label(steps[step], zone.part({0.1f, 0.62f, 0.8f, 0.24f}), {.size = 17});
    }
    // Added after the steps so that the faint marker lies over them.
    return addVolumeMarker(cell, markerName, scale);
}

/// One of the two faces of a switch: a picture of what it is set to, and the same in a word.
Object& addSwitchFace(const Layout& face, Rect zone, Picture picture, Words state) {
    face.plate(face.inset(zone, 1), Plate::Button);
    face.icon(picture, zone.part({0.1f, 0.14f, 0.8f, 0.7f}));
    // The word goes below the zone, outside the picture's plate, so the space under a switch must
    // be left free.
    face.label(state, {zone.x, zone.y + zone.h, zone.w, 0.03f}, {.size = 18, .color = palette::hazard});
    return face.object();
}

void addCrashSwitch(const Layout& cell) {
    // As with the language, only 1 means on. The two faces share one zone and have opposite
    // conditions, so one of them always shows.
    const auto cracked = [] { return MainMenu::crashscreen == 1; };
    addHeading(cell, {"Стекло", "Glass"}, crashOverlay);
    addSwitchFace(cell.groupShownWhile("cracks on", cracked), crashOverlay, "garage/settings/cracked_glass",
                  {"Треснутое", "Cracked"});
    addSwitchFace(cell.groupShownWhile("cracks off", std::not_fn(cracked)), crashOverlay, "garage/settings/whole_glass",
                  {"Целое", "Whole"});
}

} // namespace

void addSettingsScreen(const Layout& cell) {
    addThemedPanel(cell, {0.04f, 0.112f, 0.92f, 0.758f});
    addScreenTitle(cell, {"НАСТРОЙКИ", "OPTIONS"}, {0.1f, 0.132f, 0.8f, 0.05f});

    // One heading spans both buttons; adding the widths relies on the English button standing
    // directly to the right of the Russian one.
    addHeading(cell, {"Язык", "Language"}, {russian.x, russian.y, russian.w + english.w, russian.h});
    addLanguage(cell, "Русский", russian, true);
    addLanguage(cell, "English", english, false);
    addHeading(cell, {"Кнопки", "Controls"}, controlLayout);
    addCrashSwitch(cell);

    constexpr Rect services{0.66f, 0.71f, 0.24f, 0.09f};
    // The parts are built inside this list, and a braced list is evaluated in order, so sound is
    // added before music. Both control faces occupy controlLayout, and it is for Settings to show
    // the right one.
    cell.object().add<Settings>(Settings::Parts{
        .curSound = addVolumeScale(cell, {"Звуки", "Sound"}, "curSound", soundScale),
        .curMus = addVolumeScale(cell, {"Музыка", "Music"}, "curMus", musicScale),
        .buttons1 =
            addSwitchFace(cell.group("buttons1"), controlLayout, "garage/settings/wide_buttons", {"Широкие", "Wide"}),
        .buttons2 =
            addSwitchFace(cell.group("buttons2"), controlLayout, "garage/settings/narrow_buttons", {"Узкие", "Narrow"}),
        .GPgamepad = cell.icon("ui/glyphs/play", services.part({0, 0, 0.45f, 1}), palette::good).object(),
        .GPachieve = cell.icon("ui/icons/trophy", services.part({0.55f, 0, 0.45f, 1})).object(),
    });
}

} // namespace scenes
