/*
 * Builds the fixed layer over the sliding screens and enters its pieces in the shared
 * MainMenu::view for the garage's controller. buildGarage empties that view first, so this has to
 * run after the reset. What shows is mostly decided by conditions on MainMenu's state, while a
 * corner's plate follows the text of its label. All but the loading sign hangs in one group, whose
 * draw order is added to that of its parts.
 */
#include "scenes/garage/chrome.h"

#include "garage/control/controller.h"
#include "garage/control/corner_labels.h"
#include "race/display/petrol.h"
#include "scenes/garage/garage_scene.h"
#include "scenes/garage/workshop.h"
#include "scenes/kit/wash.h"

using namespace engine;
using MainMenu::view;

namespace scenes {
namespace {

// The storage is flagged apart from MenuScreen, so while StorageOn is set no screen counts as
// showing, whatever MenuScreen holds.
bool showing(const char* screen) {
    return !MainMenu::StorageOn && MainMenu::MenuScreen == screen;
}

// Order 1 lifts the text over the plates beside it, even those made later, as a corner's plate is.
// Text in ink, used here on the primary plate, goes without a shadow.
OverlayText& addOverlayText(const Layout& parent, std::string_view name, Rect area, Color color) {
    OverlayText& text = parent.object().addChild(name).setOrder(1).add<OverlayText>(area);
    text.color = color;
    text.shadow = color != palette::ink;
    return text;
}

void addCurrencyBar(const Layout& chrome) {
    constexpr Rect money{0.02f, 0.022f, 0.33f, 0.054f};
    constexpr Rect batteries{0.365f, 0.022f, 0.28f, 0.054f};
    constexpr Rect fuel{0.66f, 0.022f, 0.32f, 0.054f};

    // The plate starts beyond the glass on three sides, so only its lower edge can be seen, at
    // -0.05 + 0.148 = 0.098. The strip below covers that edge, from 0.091 to 0.099.
    chrome.plate({-0.1f, -0.05f, 1.2f, 0.148f});
    chrome.hazardStrip({0, 0.091f, 1, 0.008f});

    chrome.plate(money, Plate::Well);
    chrome.icon("ui/icons/money", money.part({0.04f, 0.12f, 0.25f, 0.76f}));
    chrome.number(a1::mon, money.part({0.33f, 0.22f, 0.62f, 0.56f}));

    chrome.plate(batteries, Plate::Well);
    chrome.icon("ui/icons/battery", batteries.part({0.03f, 0.12f, 0.25f, 0.76f}));
    chrome.number(a1::bat, batteries.part({0.3f, 0.22f, 0.65f, 0.56f}), {.limit = a1::Limit_9999});

    // The gauge's backing is what flashes red when a start is refused.
    chrome.plate(fuel, Plate::Well);
    view.PetrolAlert = chrome.plate(chrome.inset(fuel, 3), Plate::Flat, {0.2f, 0.2f, 0.2f, 1});
    washed(chrome.icon("ui/icons/fuel", fuel.part({0.04f, 0.14f, 0.22f, 0.72f}))).object().add<petrol>();
    chrome.number(a1::pet, fuel.part({0.28f, 0.22f, 0.36f, 0.56f}), {.alignRight = true, .limit = a1::Limit_999});
    chrome.text("/100", fuel.part({0.655f, 0.3f, 0.31f, 0.52f}),
                {.size = 18, .color = palette::dim, .align = Align::Left});
}

/// A corner's plate shows while its label says something.
OverlayText& addCornerButton(const Layout& chrome, Rect zone, Plate kind = Plate::Button) {
    OverlayText& label = addOverlayText(chrome, "corner label", zone.inset(0.06f, 0.02f),
                                        kind == Plate::Primary ? palette::ink : palette::text);
    // Only the upper right corner has a second, narrower plate, made in addCornerButtons. Both ask
    // narrowBackButton, one for no and one for yes, so they never show together.
    const bool narrows = zone == garage_zones::upRight;
    // The condition is asked long after this function has returned, so it holds a Ref to the label
    // and reads the current text each time.
    const auto offered = [label = Ref(label), narrows] {
        return !label->text.empty() && !(narrows && MainMenu::narrowBackButton());
    };
    chrome.groupShownWhile("corner button", offered).plate(chrome.inset(zone, 8), kind);
    return label;
}

void addCornerButtons(const Layout& chrome) {
    using namespace garage_zones;
    view.TextUpLeft = addCornerButton(chrome, upLeft);
    view.TextUpRight = addCornerButton(chrome, upRight);
    view.TextDownLeft = addCornerButton(chrome, downLeft);
    view.TextDownRight = addCornerButton(chrome, downRight, Plate::Primary);
    // Unlike the wide plates, this one does not look at the label: narrowBackButton alone decides.
    chrome.groupShownWhile("corner button", MainMenu::narrowBackButton)
        .plate(chrome.inset(upRightNarrow, 8), Plate::Button);
}

/// Badges on the buttons that lead to something worth having: an advert's batteries, and unspent stat points.
void addIndicators(const Layout& chrome) {
    // The group answers only for the screen. The icon inside goes to the view on its own, so it
    // can be hidden for lack of an advert, and the badge is seen only when both allow it. The
    // tuning badge works the same way.
    const Layout onStorage = chrome.groupShownWhile(
        "storage badge", [] { return !MainMenu::StorageOn && MainMenu::MenuScreen != menuScreen::Settings; });
    view.indicatorInet = onStorage.icon("garage/chrome/advert_badge", {0.415f, 0.102f, 0.075f, 0.042f}).object();

    const Layout onTuning =
        chrome.groupShownWhile("tuning badge", [] { return showing(menuScreen::Cars) || showing(menuScreen::Tuning); });
    view.ImproveIndicator = onTuning.icon("garage/chrome/upgrade_badge", {0.5f, 0.102f, 0.075f, 0.042f}).object();
}

/// The back key leaves a selection standing, so its texts are kept off the screens that they do not belong to.
void addItemTexts(const Layout& chrome) {
    const Layout texts =
        chrome.groupShownWhile("item texts", [] { return showing(menuScreen::Tuning) || showing(menuScreen::Stats); });
    view.TextName = addOverlayText(texts, "TextName", {0.04f, 0.772f, 0.92f, 0.036f}, palette::hazard);
    view.TextOpicanie = addOverlayText(texts, "TextOpicanie", workshop::description, palette::text);
    view.TextBonus = addOverlayText(texts, "TextBonus", {0.04f, 0.978f, 0.92f, 0.02f}, palette::dim);
}

// Hangs on the glass and not in the chrome group, whose order would be added to order::fades. The
// fill covers the whole screen behind the sign, and all of it starts hidden.
void addLoadingSign(const Layout& glass) {
    constexpr Rect sign{0.16f, 0.44f, 0.68f, 0.12f};
    const Layout loading = glass.group("Loading");
    loading.fill(wholeScreen, palette::ink);
    loading.plate(sign);
    loading.hazardStrip(sign.part({0.08f, 0.7f, 0.84f, 0.1f}));
    loading.label({"Загрузка…", "Loading…"}, sign.part({0.08f, 0.14f, 0.84f, 0.5f}), {.size = 36});
    view.Loading = loading.object().setOrder(order::fades).hide();
}

} // namespace

void addChrome(const Layout& glass) {
    const Layout chrome = glass.group("chrome");
    chrome.object().setOrder(garage_order::chrome);
    addCurrencyBar(chrome);
    addCornerButtons(chrome);
    addIndicators(chrome);
    addItemTexts(chrome);
    addLoadingSign(glass);
    // Only the picture's name is entered here; no object is made for the cracks.
    view.crash = "garage/chrome/cracks";
}

} // namespace scenes
