/*
 * Tests the zones of the settings screen in each GUI pass and writes each change both to its
 * shared variable and to the saved preferences. Drawing comes last, so a tap shows in the same
 * pass. Other parts of the garage learn of a new language through flags that they look at
 * themselves.
 */
#include "garage/settings/settings.h"

#include "engine/save/prefs.h"
#include "garage/control/gestures.h"
#include "profile/levels/level_info.h"
#include "profile/saving.h"

using namespace engine;
using namespace settings_zones;

namespace MainMenu {
namespace {

void chooseLanguage(int language) {
    profile::store(rus, "rus", language);
    // Makes `rusifikator` swap its two objects in its next frame.
    checkRus = true;
    // The level panel writes its texts only when the set seems to have changed.
    LevelInfo::LastSet = 0;
}

void storeVolume(float& field, std::string_view key, float volume) {
    field = volume;
    prefs::writeFloat(key, volume);
}

void serveVolumeScales() {
    for (std::size_t step = 0; step < Settings::volumes.size(); ++step) {
        // The music steps use the clicking zone, as their click plays at the effects volume, which
        // they do not change.
        if (zone(volumeStep(musicScale, step)))
            storeVolume(mus, "mus", Settings::volumes[step]);
        if (silentZone(volumeStep(soundScale, step))) {
            storeVolume(sound, "sound", Settings::volumes[step]);
            // The click comes last, as a sample of the new loudness.
            click();
        }
    }
}

void placeMarker(Object& marker, float volume) {
    // Only the height follows the volume. The clamp keeps the marker on its scale if the stored
    // volume lies outside 0 to 1.
    marker.setLocalPosition({marker.localPosition().x, Settings::markerPlace(clamp01(volume))});
}

} // namespace

Settings::Settings(const Parts& parts) : GarageScreen(menuScreen::Settings), parts_(parts) {}

void Settings::onScreenGui() {
    if (zone(russian))
        chooseLanguage(1);
    if (zone(english))
        chooseLanguage(0);
    serveVolumeScales();
    // Swaps layouts 1 and 2, whereas the crash overlay below goes between 0 and 1.
    if (zone(controlLayout))
        profile::store(buttons, "buttons", buttons == 1 ? 2 : 1);
    if (zone(crashOverlay))
        profile::store(crashscreen, "crashscreen", crashscreen == 1 ? 0 : 1);
    draw();
}

void Settings::draw() {
    placeMarker(*parts_.curSound, sound);
    placeMarker(*parts_.curMus, mus);
    // The two tests are opposites, so exactly one layout picture is on whatever the stored number
    // is.
    parts_.buttons1->setActive(buttons != 2);
    parts_.buttons2->setActive(buttons == 2);
    parts_.GPgamepad->setActive(GPSauthenticate);
    parts_.GPachieve->setActive(GPconnected);
}

} // namespace MainMenu
