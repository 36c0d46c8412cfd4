/*
 * Builds what appears when a level ends as groups that start hidden, and leaves in `UI::Screens`
 * the objects that are switched later. Buttons are only drawn here, on the rectangles of the touch
 * zones; no presses are handled. Choices that depend on fuel or on the outcome are drawn in both
 * forms in one place, each under its own condition. Several groups share a rectangle on purpose,
 * so both the order of building and which of them are shown matter.
 */
#include "scenes/level_screens/end_screens.h"

#include "profile/fuel.h"
#include "profile/levels/level_info.h"
#include "race/display/petrol.h"
#include "race/helpers/pulsing.h"
#include "race/level/results_panel.h"
#include "scenes/kit/keeps_shape.h"
#include "scenes/kit/sound_cue.h"

using namespace engine;

namespace scenes::level_screens {
namespace {

constexpr Words toGarage{"В гараж", "Garage"};

// A row of icon, plus sign and number, in shares of its box.
constexpr Rect rowIcon{0, 0, 0.26f, 1};
constexpr Rect rowSign{0.27f, 0.28f, 0.1f, 0.44f};
// The fuel plate borrows the icon's box and this one's height and top, so a change here moves its
// numbers too.
constexpr Rect rowNumber{0.39f, 0.2f, 0.61f, 0.6f};

void addGain(const Layout& panel, Rect row, Picture icon, a1::Value value, NumberStyle style = {}) {
    panel.icon(icon, row.part(rowIcon));
    // The sign takes the number's colour so that they read as one amount; the icon is given no
    // tint.
    panel.icon("ui/glyphs/plus", row.part(rowSign), style.color);
    panel.number(value, row.part(rowNumber), style);
}

/// The plate under the results, with its caption at the left.
void addRewardPlate(const Layout& group, const Places& places, Words caption) {
    group.plate(places.reward);
    group.label(caption, places.reward.part({0.05f, 0.14f, 0.3f, 0.72f}),
                {.size = 22, .color = palette::hazard, .align = Align::Left, .wrap = true});
}

Rect rewardRow(const Places& places, int column) {
    // Column 0 spans 0.38 to 0.66 of the plate and column 1 spans 0.68 to 0.96, clear of the
    // caption, which ends at 0.35. A column 2 would run off the plate.
    return places.reward.part({0.38f + 0.3f * static_cast<float>(column), 0.22f, 0.28f, 0.56f});
}

void addFuelIcon(const Layout& group, Rect area) {
    group.icon("ui/icons/fuel", area).object().add<petrol>().OnLevel = true;
}

void addCrest(const Layout& screen, Rect area, Picture crest, Picture emblem, Color light) {
    // No width means no room for a crest: `landscape` leaves `crest` at its default, and then the
    // shade and glow are left out too.
    if (area.w == 0)
        return;
    // The road fades out towards the foot of the screen.
    for (int coat = 0; coat < 2; ++coat)
        screen.picture("ui/shade", {0, 0.3f, 1, 0.7f}).object().setLocalAngle(180);
    screen.picture("ui/glow", area.part({-0.15f, -0.15f, 1.3f, 1.45f}), light).object().add<Pulsing>(0.25f, 0.3f, 0.6f);

    // The emblem is a child of the badge, so one `KeepsShape` corrects both and they stay aligned.
    // On a layout 540 wide, the portrait crest is 486 wide and its emblem sits 40.5 below the
    // centre.
    Object& badge = screen.place("crest", area);
    badge.add<KeepsShape>();
    const float width = screen.size(area).x;
    badge.add<Sprite>(crest, Vec2{width, 0});
    badge.addChild("emblem", {0, -width / 12}).add<Sprite>(emblem, Vec2{0.21f * width, 0});
}

/// It holds the place of the reward, which covers it on the levels that give one.
void addClearedPlate(const Layout& win, const Places& places) {
    win.plate(places.reward);
    for (const float x : {0.08f, 0.8f})
        win.icon("ui/icons/flag", places.reward.part({x, 0.24f, 0.12f, 0.52f}));
    // Fits between the flags, which end at 0.2 and start again at 0.8.
    win.label({"Уровень пройден", "Level complete"}, places.reward.part({0.22f, 0.14f, 0.56f, 0.72f}),
              {.size = 28, .color = palette::good, .shadow = true});
}

void addWinScreen(const Layout& screen, const Places& places, UI::Screens& art) {
    const Layout win = addHidden(screen, "winscreen");
    // The veil comes first, so that it dims the level and not the things placed after it.
    win.fill(wholeScreen, palette::veil);
    addCrest(win, places.crest, "race/crests/victory", "ui/icons/trophy", palette::hazard);
    addClearedPlate(win, places);
    addBanner(win, places.endBanner, {"ПОБЕДА!", "VICTORY!"}, palette::hazard);
    // The source sits on the hidden group, so the clip waits for the screen to be shown. Its
    // volume is worked out now, from the sound setting at the time of building.
    playWhenShown(win.object(), "win");

    // Two sets of buttons for one screen. The pair starts shown and the lone button hidden, so
    // whoever shows one set must hide the other. The garage is yellow only when it is the sole way
    // on.
    const Layout both = win.group("winButtons0");
    both.button(toGarage, places.zones.menu, Plate::Button, "ui/glyphs/garage");
    both.button({"Дальше", "Next level"}, places.zones.onward, Plate::Primary, "ui/glyphs/next");
    const Layout alone = addHidden(win, "winButtons1");
    alone.button(toGarage, places.zones.menuAlone, Plate::Primary, "ui/glyphs/garage");

    art.winscreen = win.object();
    art.winButtons0 = both.object();
    art.winButtons1 = alone.object();
}

void addRestartButton(const Layout& defeat, const Places& places) {
    const Rect zone = places.zones.onward;
    // The two conditions are opposites, so exactly one of the buttons shows in the zone, and it
    // changes by itself if the fuel does.
    defeat.groupShownWhile("restart", MainMenu::enoughFuel)
        .button({"Ещё раз", "Try again"}, zone, Plate::Primary, "ui/glyphs/restart");
    defeat.groupShownWhile("no fuel", [] { return !MainMenu::enoughFuel(); })
        .button({"Нет топлива", "Out of fuel"}, zone, Plate::Well, "ui/glyphs/lock");
}

/// What is in the tank, and what another try would take from it.
void addFuelPlate(const Layout& defeat, const Places& places) {
    addRewardPlate(defeat, places, {"Топливо", "Fuel"});
    // A share below 0 reaches outside the row: this moves it left by 0.35 of its own width, from
    // 0.38 to 0.282 of the plate.
    const Rect tank = rewardRow(places, 0).part({-0.35f, 0, 1, 1});
    addFuelIcon(defeat, tank.part(rowIcon));
    defeat.number(a1::pet, tank.part({0.3f, rowNumber.y, 0.7f, rowNumber.h}), {.limit = a1::Limit_999});

    const Rect cost = rewardRow(places, 1);
    // The text is aligned to 0.53 of the row, just short of the number at 0.6, so the two read as
    // one phrase.
    defeat.label({"Новый заезд:", "A retry costs"}, cost.part({-0.45f, 0, 0.98f, 1}),
                 {.size = 20, .color = palette::dim, .align = Align::Right});
    defeat.number(a1::curpet, cost.part({0.6f, rowNumber.y, 0.4f, rowNumber.h}), {.limit = a1::Limit_99});
}

void addDefeatScreen(const Layout& screen, const Places& places, UI::Screens& art) {
    const Layout defeat = addHidden(screen, "deadscreen");
    defeat.fill(wholeScreen, Color::hex(0x1c0605, 0.62f));
    addCrest(defeat, places.crest, "race/crests/defeat", "ui/icons/skull", palette::bad);
    playWhenShown(defeat.object(), "lose");

    // Both headings fill the same banner, each with a band of its own, so one must be hidden when
    // the other is shown. The defeat heading is the one shown at first.
    const Layout died = defeat.group("stringYouDied");
    addBanner(died, places.endBanner, {"ПОРАЖЕНИЕ", "YOU DIED"}, palette::bad);
    const Layout record = addHidden(defeat, "stringYourRecord");
    addBand(record, places.endBanner);
    record.label({"ТВОЙ РЕЗУЛЬТАТ", "YOUR SCORE"}, places.endBanner.part({0.04f, 0.15f, 0.59f, 0.7f}),
                 {.size = 36, .color = palette::hazard, .align = Align::Right, .shadow = true});
    record.number(a1::SurvivalHard, places.endBanner.part({0.67f, 0.27f, 0.3f, 0.46f}), {.limit = a1::Limit_9999});

    addFuelPlate(defeat, places);
    defeat.button(toGarage, places.zones.menu, Plate::Button, "ui/glyphs/garage");
    addRestartButton(defeat, places);

    art.deadscreen = defeat.object();
    art.stringYouDied = died.object();
    art.stringYourRecord = record.object();
}

Results::RewardArt addRewards(const Layout& results, const Places& places) {
    const NumberStyle amount{.limit = a1::Limit_999};
    const Layout common = addHidden(results, "CommonReward");
    addRewardPlate(common, places, {"Металлолом", "Scrap metal"});
    addGain(common, rewardRow(places, 1), "ui/icons/scrap_metal", a1::МеталлоломЗаУровень, amount);

    const Layout boss = addHidden(results, "BossReward");
    addRewardPlate(boss, places, {"Награда за босса", "Boss reward"});
    addGain(boss, rewardRow(places, 0), "ui/icons/battery", a1::БатарейкиЗаБосса, amount);
    // The three resources differ only in their icon: they share a row and a value, so no more than
    // one should be shown. They are inside the boss group and need it shown as well.
    const auto addResource = [&](const char* icon) -> Object& {
        const Layout resource = addHidden(boss, "resource");
        addGain(resource, rewardRow(places, 1), icon, a1::РесурсыЗаБосса, amount);
        return resource.object();
    };
    return {.BossReward = boss.object(),
            .CommonReward = common.object(),
            .iconSteelSheets = addResource("ui/icons/steel_sheets"),
            .iconArmoredPlates = addResource("ui/icons/armored_plates"),
            .iconCompositeArmor = addResource("ui/icons/composite_armor")};
}

/// The offer's button is at the top of it, and may be all of it.
Rect besideGains(const Places& places) {
    return {places.zones.offer.x, places.gains.y, places.zones.offer.w, places.gains.h};
}

void addResults(const Layout& screen, const Places& places, UI::Screens& art) {
    const Layout results = addHidden(screen, "results");
    const Rect panel = places.results;
    const Rect offer = places.zones.offer;
    results.plate(panel);
    // Left blank for whoever holds `textResults` to write. The box ends 0.004 above the offer's
    // button, so that button must lie below the top of the panel.
    art.textResults = results.text("", {panel.x, panel.y + 0.008f, panel.w, offer.y - panel.y - 0.012f},
                                   {.size = 26, .shadow = true});

    const Rect gains = places.gains;
    results.plate(gains, Plate::Well);
    constexpr float width = 0.8f;
    addGain(results, gains.part({0.03f, 0.05f, width, 0.44f}), "ui/icons/money", a1::levMon, {.color = palette::good});
    addGain(results, gains.part({0.03f, 0.5f, width, 0.44f}), "ui/icons/experience", a1::levExp);

    // An emblem fills the offer's place while there is no advert to show.
    const Rect emblem = besideGains(places);
    // These follow the outcome alone and do not know of the offer, whose plate simply covers the
    // same rectangle.
    results.groupShownWhile("won", [] { return !LevelInfo::stageLost(); }).icon("ui/icons/trophy", emblem);
    results.groupShownWhile("lost", LevelInfo::stageLost).icon("ui/icons/skull", emblem);

    // The rewards are built as the argument, so they exist before the panel that is given them.
    results.object().add<Results::Panel>(addRewards(results, places));
    art.results = results.object();
}

/// The button that both offers share. `batteries` is what the advert pays besides the offer's own prize.
Layout addOffer(const Layout& screen, const Places& places, int batteries, Ref<Text>& title) {
    // The offer hangs from the screen and not from the results, so it has to be shown and hidden
    // separately.
    const Layout offer = addHidden(screen, "offer");
    const Rect prizes = places.offerPrizes;
    offer.plate(besideGains(places), Plate::Well);
    offer.plate(places.zones.offer, Plate::Chosen);
    // `title` is the caller's entry in `art`; the text stays blank until something writes through
    // it.
    title = offer.text("", places.offerTitle, {.size = 19, .color = palette::hazard, .wrap = true, .shadow = true});
    offer.icon("ui/icons/advert", places.offerIcon);
    offer.icon("ui/icons/battery", prizes.part({0.56f, 0.1f, 0.19f, 0.8f}));
    // The amount is written once, at building, and does not follow later changes.
    offer.text(fmt::format("+{}", batteries), prizes.part({0.75f, 0.1f, 0.22f, 0.8f}),
               {.size = 24, .color = palette::battery, .align = Align::Left});
    return offer;
}

void addOffers(const Layout& screen, const Places& places, UI::Screens& art) {
    // The offer's own prize takes the box up to 0.55, and the shared battery starts at 0.56.
    const Rect prize = places.offerPrizes.part({0.03f, 0.08f, 0.52f, 0.84f});
    // Entry 0 of `textGetExtra` is the won offer and entry 1 the lost one; code that writes the
    // titles must use the same order.
    const Layout win = addOffer(screen, places, AdMob::wonLevelBatteries, art.textGetExtra[0]);
    win.icon("ui/icons/booster_money", prize.part({0, 0, 0.5f, 1}));
    win.icon("ui/icons/booster_experience", prize.part({0.5f, 0, 0.5f, 1}));
    art.win_offer = win.object();

    const Layout lose = addOffer(screen, places, AdMob::lostLevelBatteries, art.textGetExtra[1]);
    lose.icon("ui/icons/fuel", prize.part({0, 0, 0.4f, 1}), palette::good);
    lose.icon("ui/glyphs/plus", prize.part({0.4f, 0.3f, 0.17f, 0.4f}), palette::good);
    lose.number(a1::halfpet, prize.part({0.58f, 0.24f, 0.42f, 0.52f}), {.color = palette::good, .limit = a1::Limit_99});
    art.lose_offer = lose.object();
}

} // namespace

void addEndScreens(const Layout& screen, const Places& places, UI::Screens& art) {
    // The order counts: the results come after the win screen so that a reward covers the cleared
    // plate, and the offers come last to cover the emblems.
    addWinScreen(screen, places, art);
    addDefeatScreen(screen, places, art);
    addResults(screen, places, art);
    addOffers(screen, places, art);
}

} // namespace scenes::level_screens
