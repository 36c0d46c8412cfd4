#include "profile/levels/panel/set_view.h"

#include "engine/device/device.h"
#include "profile/levels/level_info.h"
#include "profile/levels/stars.h"

using namespace engine;

namespace LevelInfo {
namespace {

constexpr Bilingual previousSetWarning{"предыдущий набор на пройден", "previous set is not completed"};

constexpr Color met{0.4f, 0.6f, 0.3f};
constexpr Color earned{0.9f, 0.8f, 0.1f};
constexpr Color wanting{0.9f, 0.3f, 0.1f};
constexpr Color runningOut{1, 0.2f, 0.2f};

void drawStars(const SetView& view, const LevelSet& set) {
    const bool givesStars = set.maxStars != 0;
    const std::string received = givesStars ? fmt::format("{}/{}", setStars(set), set.maxStars) : "";
    view.TextAllSetStars->text = received;
    view.IconAllSetStars->setActive(givesStars);
    view.IconPanelLevelStars->setActive(givesStars);

    Text& text = *view.TextSetStars;
    if (stars < set.Setstars || previousSetUnfinished(set)) {
        text.text = fmt::format("{}/{}", std::min(stars, set.Setstars), set.Setstars);
        text.color = stars < set.Setstars ? wanting : met;
    } else {
        text.text = received;
        text.color = earned;
    }
    view.IconSetStars->setActive(!text.text.empty());
}

void drawCountdown(Text& text, int minutes) {
    const bool running = levelSet == setNumber::Events && minutes != 0;
    text.text = running ? fmt::format("{}:{:02}", minutes - 1, 59 - device::now().second) : "";
    text.color = minutes > 10 ? colors::white : runningOut;
}

} // namespace

void SetView::draw(const LevelSet& chosen) const {
    for (int tile = 0; tile < setTiles; ++tile) {
        slotSet[tile]->setActive(tile != chosen.tile);
        AslotSet[tile]->setActive(tile == chosen.tile);
    }
    for (std::size_t i = 0; i < art.size(); ++i) {
        art[i].BgSet->setActive(levelSets[i].number == chosen.number);
        art[i].LevSet->setActive(levelSets[i].number == chosen.number);
    }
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
