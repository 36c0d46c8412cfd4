/*
 * Redraws the screen objects that follow the chosen level set, from shared profile state. draw
 * first resets the tiles and hides the art of all the sets, then turns on what belongs to the
 * chosen one, so it can run again for another set without leftovers. drawLocks and drawEvents
 * touch other objects and do not depend on it.
 */
#include "profile/levels/panel/set_view.h"

#include "engine/device/device.h"
#include "profile/bilingual.h"
#include "profile/levels/level_info.h"
#include "profile/levels/stars.h"

#include <algorithm>

using namespace engine;

namespace LevelInfo {
namespace {

constexpr Bilingual previousSetWarning{"предыдущий набор на пройден", "previous set is not completed"};

constexpr Color met{0.4f, 0.6f, 0.3f};
constexpr Color earned{0.9f, 0.8f, 0.1f};
constexpr Color wanting{0.9f, 0.3f, 0.1f};
constexpr Color runningOut{1, 0.2f, 0.2f};
/// A countdown turns red for this many minutes.
constexpr int lastMinutes = 10;

void Off(const SetView& view) {
    for (int tile = 0; tile < Levels_Set; ++tile) {
        view.slotSet[tile]->show();
        view.AslotSet[tile]->hide();
    }
    for (const SetView::SetArt& art : view.art) {
        art.BgSet->hide();
        art.LevSet->hide();
    }
}

// The set's own text has two uses. With 7 stars for a set that asks for 10 it reads "7/10" in
// `wanting`; with 12, but the previous set unfinished, "10/10" in `met`. Otherwise it shows the
// received stars, or nothing, icon included, if the set gives none.
void drawStars(const SetView& view, const LevelSet& set) {
    const int curSetStars = set.Setstars, curSetReceivedStars = SetStar(set), curSetMaxStars = set.maxStars;
    const bool givesStars = curSetMaxStars != 0;
    const std::string received = givesStars ? fmt::format("{}/{}", curSetReceivedStars, curSetMaxStars) : "";
    view.TextAllSetStars->text = received;
    view.IconAllSetStars->setActive(givesStars);
    view.IconPanelLevelStars->setActive(givesStars);

    Text& text = *view.TextSetStars;
    if (stars < curSetStars || previousSetUnfinished(set)) {
        text.text = fmt::format("{}/{}", std::min(stars, curSetStars), curSetStars);
        text.color = stars < curSetStars ? wanting : met;
    } else {
        text.text = received;
        text.color = earned;
    }
    view.IconSetStars->setActive(!text.text.empty());
}

// `minutes` includes the one in progress, so 5 at 20 seconds past reads "4:39", and red begins at
// 10, shown from "9:59" down.
void drawCountdown(Text& text, int minutes) {
    const bool running = levelSet == setNumber::Events && minutes != 0;
    text.text = running ? fmt::format("{}:{:02}", minutes - 1, 59 - device::now().second) : "";
    text.color = minutes > lastMinutes ? colors::white : runningOut;
}

} // namespace

void SetView::draw(const LevelSet& chosen) const {
    Off(*this);
    slotSet[chosen.tile]->hide();
    AslotSet[chosen.tile]->show();
    // The art goes by the set's place in `levelSets`, not by its tile. The set has to be in that
    // table, or the index lands past the end.
    const SetArt& own = art[std::ranges::find(levelSets, chosen.number, &LevelSet::number) - levelSets.begin()];
    own.BgSet->show();
    own.LevSet->show();
    BgSetLocked->setActive(MainMenu::LockedSet);
    TextSetName->text = chosen.name;
    TextSetPrevSet->text = previousSetUnfinished(chosen) ? previousSetWarning.text() : "";
    drawStars(*this, chosen);
}

void SetView::drawLocks() const {
    for (std::size_t i = 0; i < art.size(); ++i)
        art[i].lockSet->setActive(setLocked(levelSets[i]));
}

void SetView::drawEvents() const {
    drawCountdown(*TextTimer1, AirTimer);
    drawCountdown(*TextTimer2, ArmTimer);
    TextMiniEventsNum->text = std::to_string(AirEvent + ArmEvent);
}

} // namespace LevelInfo
