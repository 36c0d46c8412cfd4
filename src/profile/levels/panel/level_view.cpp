/*
 * Draws the levels screen for the chosen level from shared state that the panel has already
 * filled: the catalogue row, the boss reward and the lock flag. The condition lines are cleared
 * first and then filled in one of two ways, with what opens a locked level or with what earns an
 * open one's stars. The tiles, skulls, rewards and background are switched on or off outright at
 * each draw, so nothing stays from the level before.
 */
#include "profile/levels/panel/level_view.h"

#include "profile/levels/boss_table.h"
#include "profile/levels/level_info.h"
#include "profile/levels/results.h"
#include "profile/levels/stars.h"
#include "profile/saving.h"

using namespace engine;

namespace LevelInfo {
namespace {

constexpr Bilingual previousLevel{"предыдущий уровень не пройден", "previous level not completed"};
constexpr Bilingual previousBoss{"предыдущий уровень не пройден", "previous level is not completed"};
// The goal is argument 0 and is used twice, the current value is argument 1. With 5 of 8 stars the
// text reads "8 stars required [5/8]".
constexpr Bilingual starsRequired{"требуется {0} звезд [{1}/{0}]", "{0} stars required [{1}/{0}]"};
constexpr Bilingual scorePoints{"набери {0} очков [{1}/{0}]", "score {0} points [{1}/{0}]"};
constexpr Bilingual killZombies{"убей {0} зомби [{1}/{0}]", "kill {0} zombies [{1}/{0}]"};
// Indexed by star, so a boss may have three goals at most. The first needs no count. The other two
// differ only in the Russian plural, which is one form for 2 to 4 and another for 5 and more, so a
// changed threshold may need the other form.
constexpr auto defeatBoss = std::to_array<Bilingual>({
    {"победи босса", "defeat the boss"},
    {"победи босса {0} раза [{1}/{0}]", "defeat the boss {0} times [{1}/{0}]"},
    {"победи босса {0} раз [{1}/{0}]", "defeat the boss {0} times [{1}/{0}]"},
});

constexpr Color plain{0.85f, 0.85f, 0.85f};
constexpr Color greyed{0.5f, 0.5f, 0.5f};

// The value is capped at the goal, so a score of 250 towards 100 shows as 100/100.
std::string towards(const Bilingual& wording, int goal, int value) {
    return wording.with(goal, std::min(goal, value));
}

/// The padlocks. A closed event has none: it only has to be waited for.
void Block(const LevelView& view, const LevelSet& set) {
    // The range test stands before levelLocked because the star arrays have no entry past the
    // set's end. Level 1 gets no padlock, as its stars are left to the set's lock.
    for (int number = 1; number <= Levels_lev; ++number)
        view.tiles[number - 1].lockLev->setActive(number > 1 && number <= set.levels &&
                                                  set.number != setNumber::Events && levelLocked(set, number));
}

// Tiles past the set's end are not reached, so they get the cover too. The tick is for levels
// below the progress: a finished set of 8 has progress 9, which ticks all eight.
void drawTiles(const LevelView& view, const LevelSet& set) {
    const int Setprogress = progressIn(set);
    for (int number = 1; number <= Levels_lev; ++number) {
        const LevelView::Tile& tile = view.tiles[number - 1];
        tile.slotLev->setActive(!levelReached(set, number));
        tile.AslotLev->setActive(number == level);
        tile.completedLev->setActive(isCarSet(set) && number < Setprogress && number <= set.levels);
    }
    // Each row is judged by its first number: 1, 5, 9 and so on. A car set of 8 levels shows the
    // rows from 1 and 5 and hides one from 9.
    for (int firstInRow = 1; const Ref<Object>& row : view.numSlots) {
        row->setActive(isCarSet(set) && firstInRow <= set.levels);
        firstInRow += LevelView::tilesInRow;
    }
}

void drawRequirement(const LevelView::Condition& line, std::string text, bool met) {
    line.TextCondition->text = std::move(text);
    line.TextCondition->color = met ? greyed : plain;
    line.lockCondition->setActive(!met);
}

// The lines fill from the top, and the first is used up only when the set has progress. A
// location's star requirement therefore lands on the first line, a boss fight's on the second. A
// closed event matches neither case and leaves the lines blank.
void drawRequirements(const LevelView& view, const LevelSet& set) {
    auto line = view.conditions.begin();
    if (hasProgress(set.number))
        drawRequirement(*line++, (isCarSet(set) ? previousLevel : previousBoss).text(), progressIn(set) >= level);
    if (const int needed = starsToOpen(set, level))
        drawRequirement(*line, towards(starsRequired, needed, stars), stars >= needed);
}

// Goal, wording and line share one index, so a level can have no more thresholds than there are
// condition lines. Without thresholds the loop does nothing and the lines stay cleared.
void drawStarGoals(const LevelView& view, const LevelSet& set, const Tally& record) {
    for (int star = 0; star < std::ssize(record.thresholds); ++star) {
        const Bilingual& wording = set.number == setNumber::Challenge   ? scorePoints
                                   : set.number == setNumber::Locations ? killZombies
                                                                        : defeatBoss[star];
        const LevelView::Condition& line = view.conditions[star];
        line.TextCondition->text = towards(wording, record.thresholds[star], record.value);
        line.StarCondition->object().show();
        // Stars light from the first on: with two earned, the first two are white and the third is
        // black.
        line.StarCondition->color = star < record.stars() ? colors::white : colors::black;
    }
}

// The two ways of filling the lines touch different parts. Requirements do not hide the star
// icons, and star goals reset neither the padlock nor the text colour, so both rely on this reset.
void LevOff(const LevelView& view) {
    for (const LevelView::Condition& line : view.conditions) {
        line.TextCondition->text.clear();
        line.TextCondition->color = plain;
        line.lockCondition->hide();
        line.StarCondition->object().hide();
    }
}

void drawConditions(const LevelView& view, const LevelSet& set) {
    // Fetched for a locked level as well, because the star count and the record below are written
    // in either case.
    const Tally record = levelRecord(set.number, level);
    if (MainMenu::LockedLev)
        drawRequirements(view, set);
    else
        drawStarGoals(view, set, record);

    const int curLevStars = record.stars();
    const auto curMaxLevStars = record.thresholds.size();
    // A level that gives no stars shows nothing instead of 0/0.
    view.TextLevStars->text = curMaxLevStars != 0 ? fmt::format("{}/{}", curLevStars, curMaxLevStars) : "";
    view.TextRecord->object().setActive(set.number == setNumber::Challenge);
    view.TextRecord->text = std::to_string(record.value);
}

void SetSkulls(const LevelView& view) {
    const BossRank* rank = bossRank(Boss);
    // A ranked boss replaces the row's difficulty with its own number of skulls. The count starts
    // at 1, so a value of 3 lights the first three icons.
    for (int skull = 1; const Ref<Object>& icon : view.Skull)
        icon->setActive(skull++ <= (rank ? rank->skulls : Hard));
}

void SetCarLimits(const LevelView& view) {
    // Car 0 means that the level asks for no particular car, which hides the whole badge.
    view.LimitCar->setActive(Car != 0);
    for (const LevelView::CarPicture& limit : view.Limit)
        limit.picture->setActive(limit.car == Car);
}

void SetRewards(const LevelView& view) {
    using namespace Results;
    using profile::nameOf, profile::Resource;
    view.iconBattery->setActive(BossBattery > 0);
    view.iconSteelSheets->setActive(BossResourcesType == nameOf(Resource::SteelSheets));
    view.iconArmoredPlates->setActive(BossResourcesType == nameOf(Resource::ArmoredPlates));
    view.iconCompositeArmor->setActive(BossResourcesType == nameOf(Resource::CompositeArmor));
    // Both texts depend on the resource type, which is empty for an unranked boss, so an ordinary
    // level shows no "+0".
    view.TextRewardBattery->text = BossResourcesType.empty() ? "" : fmt::format("+{}", BossBattery);
    view.TextRewardResources->text = BossResourcesType.empty() ? "" : fmt::format("+{}", BossResourcesNum);
}

void SetBG(const LevelView& view) {
    // Backgrounds are paired with roads by position, so BgLev must be filled in the order of
    // roadName::all. The array type keeps the lengths equal, but not the order.
    for (std::size_t i = 0; i < view.BgLev.size(); ++i)
        view.BgLev[i]->setActive(road == roadName::all[i]);
    view.BgLevLocked->setActive(MainMenu::LockedLev);
}

} // namespace

void LevelView::draw(const LevelSet& set) const {
    // Has to run before drawConditions, which writes only the lines that the level uses.
    LevOff(*this);
    TextLevName->text = LevelName;
    drawTiles(*this, set);
    Block(*this, set);
    drawConditions(*this, set);
    SetSkulls(*this);
    SetCarLimits(*this);
    SetRewards(*this);
    SetBG(*this);
}

} // namespace LevelInfo
