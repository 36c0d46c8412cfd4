/*
 * Plays and measures the shooter's maps: each arena and location is loaded as a test parameter and
 * put through the same checks for reachability, readable exit markers, solid walls and fair
 * difficulty. The helpers move the hero by jumps or keys and write health values directly, then
 * let frames pass so that the game reacts. Enemies, exits and loot are found by their tags, and
 * results are read from the shared level status and kill counters. The single tests at the end
 * cover the exit rules, the layout of certain arenas and the random choice of loot.
 */
#include "playtest/autoplay/autoplay.h"
#include "playtest/autoplay/shooter_player.h"
#include "profile/levels/level_info.h"
#include "scenes/shooter/arenas/arenas.h"
#include "scenes/shooter/enemies/enemy_templates.h"
#include "scenes/shooter/locations/locations.h"
#include "scenes/shooter/ordnance.h"
#include "scenes/shooter/shooter_hud.h"
#include "shooter/arena/loot_switch.h"
#include "shooter/arena/shooter_finish.h"
#include "shooter/enemies/enemy.h"
#include "shooter/enemies/spawner_point.h"
#include "shooter/hero/player.h"
#include "shooter/hero/player_aim.h"
#include "shooter/layers.h"
#include "shooter/tags.h"
#include "support/arena_session.h"

#include <algorithm>
#include <set>

using namespace engine;

namespace {

struct Map {
    const char* name;
    ArenaChoice choice;
    /// The car that is parked there.
    int car = 1;
};

// The names become parts of test names, where GoogleTest allows letters, digits and underscores.
// That is why the airdrops lose their hyphen here and keep it in the choice beside it.
const Map arenas[] = {
    {"Razudu", {1, 1}},
    {"Rozedor", {1, 8}, 2},
    {"Zeziz", {2, 12}, 3},
    {"Vrell", {3, 12}, 4},
    {"Zize", {4, 12}, 5},
    {"Zuvudo", {5, 12}, 7},
    {"Storm", {2, 12, "Storm"}},
    {"Airdrop1", {10, 1, "Airdrop-1"}, 14},
    {"Airdrop2", {10, 1, "Airdrop-2"}, 13},
    {"Airdrop3", {10, 1, "Airdrop-3"}},
};
const Map locations[] = {{"JunkYard", {8, 1}}, {"Outskirts", {8, 2}}};

// GoogleTest finds this by its argument type, and the suite's name generator uses the text it
// prints. It must stay in the namespace of `Map`.
void PrintTo(const Map& map, std::ostream* out) {
    *out << map.name;
}

class EveryArena : public testing::TestWithParam<Map> {};
class EveryLocation : public testing::TestWithParam<Map> {};
INSTANTIATE_TEST_SUITE_P(, EveryArena, testing::ValuesIn(arenas), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, EveryLocation, testing::ValuesIn(locations), testing::PrintToStringParamName());

/// Everything can be walked to, and the outer wall has no gap.
void expectSoundMap(const ArenaSession& game, Bounds field) {
    playtest::WalkGrid grid;
    // The flood starts where the hero stands, so anything walled off from him has no route,
    // however open its own surroundings are.
    grid.floodFrom(game.hero().position());
    for (std::string_view tag : {tags::Enemy, tags::SpawnerPoint, tags::Bonus, tags::Loot, tags::Box, tags::Finish})
        for (const Object* thing : findAllTagged(tag))
            EXPECT_TRUE(grid.routeTo(thing->position(), tag == tags::Box ? 0.5f : 0.15f))
                << thing->name() << " at " << thing->x() << ", " << thing->y();
    // This point lies outside the field's corner, 0.9 beyond it on both axes. If the flood has
    // come near it, it has leaked out through the wall.
    EXPECT_FALSE(grid.routeTo(field.max + Vec2{0.9f, 0.9f}, 0.3f));
}

// Only empties their health. The deaths are counted when the game next runs, so a frame must
// follow.
void killEverybody() {
    for (Object* enemy : findAllTagged(tags::Enemy))
        enemy->get<Enemy>().curHP = 0;
}

void stepIntoExit(ArenaSession& game) {
    // The position is copied first because the exit may vanish as soon as the hero wins on it.
    const Vec2 exit = findTagged(tags::Finish)->position();
    // Two jumps, first to a spot 0.8 below and then onto the exit, with frames after each, so that
    // he enters it from outside.
    for (Vec2 spot : {exit - Vec2{0, 0.8f}, exit}) {
        game.hero().jumpTo(spot);
        game->frames(4);
    }
}

/// The dark plate under an exit's words covers them all.
void expectBacked(const Object& marker, Rect words) {
    const Sprite& plate = marker.findChild("Backing")->get<Sprite>();
    ASSERT_TRUE(plate.enabled());
    const Bounds covered = plate.bounds();
    const Camera& camera = *Camera::current();
    // The camera's fractions run up the screen, and the boxes of text down it.
    const Vec2 low = camera.worldToScreen(covered.min), high = camera.worldToScreen(covered.max);
    EXPECT_LE(low.x, words.x);
    EXPECT_GE(high.x, words.x + words.w);
    // One minus the height turns the camera's upward fraction into the text's downward one: a
    // plate top at 0.9 lies 0.1 below the top of the screen.
    EXPECT_LE(1 - high.y, words.y);
    EXPECT_GE(1 - low.y, words.y + words.h);
}

/// Walks the hero over the field; wherever an exit is in view, its marker must be whole on the screen and off the
/// HUD, on its dark plate. Gives the number of times that an exit was in view. The hero keeps out of the open exits.
int expectReadableExitMarkers(ArenaSession& game, Bounds field) {
    game.empty();
    const std::vector<Rect> plates = scenes::shooterHudPlates();
    const auto nearAnExit = [](Vec2 spot) {
        return std::ranges::any_of(findAllTagged(tags::Finish),
                                   [spot](const Object* exit) { return distance(exit->position(), spot) < 1; });
    };
    int seen = 0;
    // Starts one unit inside the field and goes on in steps of two: a field from -5 to 5 is
    // visited at -4, -2, 0, 2 and 4.
    for (float x = field.min.x + 1; x < field.max.x; x += 2)
        for (float y = field.min.y + 1; y < field.max.y; y += 2) {
            // Standing on an open exit would win the level and end the walk.
            if (nearAnExit({x, y}))
                continue;
            game.hero().jumpTo({x, y});
            // Gives the camera and the marker time to settle after the jump, before anything is
            // measured.
            game->wait(2);
            for (const Object* exit : findAllTagged(tags::Finish)) {
                // Only the exit's own centre has to be on the screen; its marker is then required
                // to fit completely.
                if (!wholeScreen.contains(Camera::current()->worldToScreen(exit->position())))
                    continue;
                // Counted so that the caller can demand a minimum, since a walk that never saw an
                // exit would otherwise pass without a single check.
                ++seen;
                const Text& marker = exit->findChild("Marker")->get<Text>();
                // Nothing drawn at all counts as off the screen.
                const Rect box = marker.drawnBox().value_or(Rect{-1, -1, 0, 0});
                SCOPED_TRACE(testing::Message() << marker.text << " with the hero at " << x << ", " << y);
                EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.w <= 1 && box.y + box.h <= 1);
                for (Rect plate : plates)
                    EXPECT_FALSE(box.overlaps(plate));
                expectBacked(*exit->findChild("Marker"), box);
            }
        }
    return seen;
}

/// Nobody leaves the field, and no step of anybody's crosses a wall.
class Trespass {
public:
    void watch(Object& body) { last_.emplace_back(body, body.position()); }

    void expectNoneSince(Bounds field) {
        // A body that has died leaves an empty reference, which is skipped. The list holds
        // references and not pointers for this reason.
        for (auto& [body, last] : last_) {
            if (!body)
                continue;
            const Vec2 now = body->position();
            EXPECT_TRUE(field.contains(now)) << body->name() << " at " << now.x << ", " << now.y;
            const Vec2 step = now - last;
            // The ray runs along the step just taken, so it catches a body that went through a
            // wall between two frames even if it landed inside the field. A body at rest has no
            // direction to cast in.
            const bool crossed = !step.isZero() && physics::castRay(last, step, step.length(), 1u << layers::walls);
            EXPECT_FALSE(crossed) << body->name() << " from " << last.x << ", " << last.y << " to " << now.x << ", "
                                  << now.y;
            // Has to move on each time, or the next ray would start from an old position and cut
            // across corners that the body walked round.
            last = now;
        }
    }

private:
    std::vector<std::pair<Ref<Object>, Vec2>> last_;
};

/// An armoured crowd in the hero's back, where there is room for it, on his side of the wall.
void gatherBehind(Vec2 hero, Vec2 towardsWall) {
    // The direction along the wall, for spreading the rows sideways.
    const Vec2 across = towardsWall.rotated(90);
    for (int row = 1; row <= 5; ++row)
        for (int column = -3; column <= 3; ++column) {
            // Up to 35 places, five rows of seven, 0.36 apart: the last row stands 1.8 behind the
            // hero, and the outer columns 1.08 to each side.
            const Vec2 spot =
                hero - towardsWall * (0.36f * static_cast<float>(row)) + across * (0.36f * static_cast<float>(column));
            const Vec2 way = spot - hero;
            // A free circle alone is not enough, as a place beyond a thin wall is free too. The
            // ray from the hero rejects it.
            if (physics::overlapCircle(spot, 0.25f, 1u << layers::walls | 1u << layers::obstacles).empty() &&
                !physics::castRay(hero, way, way.length(), 1u << layers::walls))
                spawn(scenes::foe(scenes::Foe::Armoured), spot);
        }
}

/// The hero walks at the wall, and the crowd at his back is driven after him by live mines going off among it and by
/// pushes twice as hard as the heaviest weapon's.
void pressInto(ArenaSession& game, Bounds field, Vec2 hero, Vec2 way) {
    game.hero().jumpTo(hero);
    gatherBehind(hero, way);
    game->frames(1);
    walkByKeys(game->controls(), way);
    Trespass trespass;
    trespass.watch(game.hero());
    for (Enemy* enemy : game.all<Enemy>())
        trespass.watch(enemy->object());

    int minesLaid = 0;
    Ref<Object> mine;
    // Checks after every single frame, because a body can pass through a wall and come back within
    // a few.
    for (int frame = 0; frame < 300; ++frame) {
        // Hero and crowd are healed each frame, so that the mines push them without thinning them
        // out or ending the level.
        Player::curHP = Player::HP;
        const std::vector<Enemy*> crowd = game.all<Enemy>();
        for (Enemy* enemy : crowd) {
            enemy->curHP = enemy->HP;
            // Ten pushes in all, at frames 0, 30 and so on up to 270, all towards the wall.
            if (frame % 30 == 0)
                enemy->Body->addForce(way * 160);
        }
        // A new mine waits until the last one is gone and the frame is a multiple of 40, which
        // allows eight at most. It goes to the middle of the list: number 17 of 35, counting from
        // 0.
        if (!mine && frame % 40 == 0 && !crowd.empty()) {
            mine = spawn(scenes::liveMine(), crowd[crowd.size() / 2]->object().position());
            ++minesLaid;
        }
        game->frames(1);
        trespass.expectNoneSince(field);
    }
    // Releases the keys, so that the next direction does not start with the hero still walking in
    // this one.
    walkByKeys(game->controls(), {});
    // A mine still lying there has not gone off: five laid with one left count as four. Without
    // enough blasts the walls would not have been tested.
    EXPECT_GE(minesLaid - (mine ? 1 : 0), 4) << "mines went off";
}

/// From the start, at the nearest wall each way.
void expectWallsHold(ArenaSession& game, Bounds field) {
    const Vec2 start = game.hero().position();
    // Where they are open, he would win and leave.
    for (Object* exit : findAllTagged(tags::Finish))
        exit->destroy();
    for (Vec2 way : {Vec2{0, -1}, Vec2{0, 1}, Vec2{1, 0}, Vec2{-1, 0}}) {
        SCOPED_TRACE(testing::Message() << "walking " << way.x << ", " << way.y);
        game.empty();
        // A mine left from the previous direction would go off in the wrong place, or add to the
        // blasts of this one.
        for (Object* mine : game.objects("Mine"))
            mine->destroy();
        const auto wall = physics::castRay(start, way, 30, 1u << layers::walls);
        ASSERT_TRUE(wall);
        // Starts the hero 0.3 short of the wall: for a hit at y = -5 when walking down, he stands
        // at -4.7.
        pressInto(game, field, wall->point - way * 0.3f, way);
    }
}

} // namespace

TEST_P(EveryArena, IsClosedAndHidesNothing) {
    const ArenaSession game(GetParam().choice, {{"car", GetParam().car}});
    expectSoundMap(game, scenes::arenas::field);
}

TEST_P(EveryArena, NobodyFiresBeforeTheStart) {
    // The parameter is shared and constant, so the waiting flag is set on a copy.
    ArenaChoice choice = GetParam().choice;
    choice.waiting = true;
    ArenaSession game(choice, {{"car", GetParam().car}});
    game->wait(0.5);
    EXPECT_EQ(game.count("Bullet") + game.count("EnBul"), 0);
}

TEST_P(EveryArena, IsClearedWithTheFreeWeapons) {
    int wins = 0;
    for (std::uint64_t seed : {1, 2, 3}) {
        ArenaSession game(GetParam().choice, {{"car", GetParam().car}}, {.seed = seed});
        playtest::autoplay(*game, 240);
        // A loss is tolerated once in three runs, but a run that is still undecided after the time
        // limit fails at once, and the message tells how many enemies were left.
        ASSERT_FALSE(LevelInfo::playing()) << ShooterFinish::remainingKills << " left with seed " << seed;
        wins += LevelInfo::LevelStatus == status::Won;
    }
    EXPECT_GE(wins, 2);
}

TEST_P(EveryArena, ItsExitMarkerCanBeReadWhereverTheExitIsInView) {
    ArenaSession game(GetParam().choice, {{"car", GetParam().car}});
    // Sets the least number of sightings, so that the readability checks cannot pass by never
    // running.
    EXPECT_GE(expectReadableExitMarkers(game, scenes::arenas::field), 3);
}

TEST_P(EveryArena, ItsWallsHoldAgainstACrowdAndBlasts) {
    ArenaSession game(GetParam().choice, {{"car", GetParam().car}});
    expectWallsHold(game, scenes::arenas::field);
}

TEST_P(EveryLocation, IsClosedAndHidesNothing) {
    const ArenaSession game(GetParam().choice);
    expectSoundMap(game, scenes::locations::field);
}

TEST_P(EveryLocation, ItsExitsAreOpenFromTheStart) {
    ArenaSession game(GetParam().choice);
    // The locations have several exits, open without a kill. The helper steps into the first one
    // found.
    EXPECT_GT(findAllTagged(tags::Finish).size(), 1u);
    EXPECT_TRUE(game.shows("EXIT"));
    stepIntoExit(game);
    EXPECT_EQ(LevelInfo::LevelStatus, status::Won);
}

TEST_P(EveryLocation, ItsExitMarkersCanBeReadWhereverTheExitsAreInView) {
    ArenaSession game(GetParam().choice);
    EXPECT_GE(expectReadableExitMarkers(game, scenes::locations::field), 8);
}

TEST_P(EveryLocation, ItsWallsHoldAgainstACrowdAndBlasts) {
    ArenaSession game(GetParam().choice);
    expectWallsHold(game, scenes::locations::field);
}

TEST_P(EveryLocation, MayHoldEveryKindOfLoot) {
    ArenaSession game(GetParam().choice);
    std::set<std::string> found;
    // The loot is drawn afresh on each visit, so the names are gathered over several. The loop
    // stops early once all five kinds have been seen, and twelve visits are the limit.
    for (int visit = 0; visit < 12 && found.size() < 5; ++visit) {
        for (const Object* loot : findAllTagged(tags::Loot))
            found.insert(loot->name());
        scene::reload();
        game->frames(3);
    }
    EXPECT_EQ(found.size(), 5u);
}

TEST_P(EveryLocation, TenMinutesLeaveTheObjectCountLevel) {
    ArenaSession game(GetParam().choice, {}, {.fps = 10});
    // The most objects there were in so many seconds of hiding, or of slaughter that leaves its drops lying.
    const auto peakOver = [&](int seconds, bool slaughter) {
        std::size_t peak = 0;
        for (int frame = 0; frame < seconds * 10; ++frame) {
            Player::curHP = Player::HP;
            // At ten frames a second, this kills everyone each three seconds.
            if (slaughter && frame % 30 == 0)
                killEverybody();
            game->frames(1);
            peak = std::max(peak, game->runtime().objectCount());
        }
        return static_cast<double>(peak);
    };
    for (bool slaughter : {false, true}) {
        const double early = peakOver(100, slaughter);
        // Taken after the first spell, so that only the kills of the second one are counted.
        const int kills = ShooterFinish::currentKills;
        // Peaks are compared and not averages. If the first 100 seconds peak at 400 objects, the
        // next 200 must stay below 420.
        EXPECT_LT(peakOver(200, slaughter), 1.05 * early);
        // The slaughter strikes 67 times in 200 seconds, so 300 kills need between four and five
        // enemies each time. This proves that new ones kept coming while the count stayed level.
        EXPECT_GE(ShooterFinish::currentKills - kills, slaughter ? 300 : 0);
    }
    EXPECT_TRUE(LevelInfo::playing());
}

TEST(Arena, TheFirstForgivesAPlayerWhoIsSlowToStartAndNeverBacksAway) {
    for (std::uint64_t seed : {1, 2, 3}) {
        ArenaSession game({}, {}, {.seed = seed});
        game->wait(4);
        playtest::ShooterPlayer guide;
        for (int frame = 0; frame < 120 * 60 && LevelInfo::playing(); ++frame) {
            // Stands still whenever there is a target and otherwise follows the automatic player's
            // route, so he never retreats.
            walkByKeys(game->controls(), PlayerAIM::HasTarget ? Vec2{} : guide.decide().walk);
            // The key is held for the first five of every 60 frames and released for the rest.
            game->controls().setKey(Key::Space, frame % 60 < 5);
            game->frames(1);
        }
        EXPECT_EQ(LevelInfo::LevelStatus, status::Won) << seed;
        EXPECT_GT(Player::curHP, 50) << seed;
    }
}

TEST(Arena, StartsTheHeroAtItsOwnSpotAndHoldsWhatItsTipPromises) {
    const struct {
        ArenaChoice choice;
        Vec2 start;
        const char* promised;
    } cases[] = {
        {{1, 1}, {1.6f, -3}, "Zombie"},        {{1, 8}, {0, -3}, "Energy"},   {{2, 12}, {-1.6f, -3}, "Mine"},
        {{3, 12}, {0, -3}, "Standing turret"}, {{4, 12}, {1, -3}, "Strelok"}, {{5, 12}, {-1.9f, -3.3f}, "Parked car"},
    };
    for (const auto& [choice, start, promised] : cases) {
        const ArenaSession game(choice);
        // Compares with a small tolerance, and the second check shows that the arena holds the
        // thing named for it.
        EXPECT_LT(distance(game.hero().position(), start), 0.01f) << LevelInfo::arena;
        EXPECT_GT(game.count(promised), 0) << LevelInfo::arena;
    }
}

TEST(Arena, TheCheckpointsTurretsHoldTheFirstWaveOffAHeroWhoStaysClose) {
    ArenaSession game({3, 12}, {{"car", 4}});
    game.hero().jumpTo({0, -2.2f});
    game->wait(30);
    EXPECT_TRUE(LevelInfo::playing());
    // The hero gives no orders during these 30 seconds, so the kills are not the result of any
    // input.
    EXPECT_GE(ShooterFinish::currentKills, 25);
}

TEST(Arena, IsLaidOutAndDressedByItsLevel) {
    ArenaSession game({2, 12}, {{"car", 3}});
    EXPECT_EQ(game.count("Arena"), 1);
    EXPECT_TRUE(findNamed("ArenaZeziz"));
    EXPECT_FALSE(findNamed("DropBox") || findNamed("CarBonus"));
    EXPECT_EQ(requireNamed("Parked car").position(), (Vec2{0, 3.9f}));
    EXPECT_FLOAT_EQ(requireNamed("Parked car").angle(), 183);
    EXPECT_EQ(findTagged(tags::Finish)->position(), (Vec2{0, 3.3f}));

    const Object& road = requireNamed("Road");
    EXPECT_FLOAT_EQ(road.x(), -2.5f);
    EXPECT_EQ(road.findChild("Surface")->get<Sprite>().picture.name(), "roads/dusty_road");
    EXPECT_EQ(road.findChild("Roadside")->get<Sprite>().color, (Color{0.63f, 0.6f, 0.57f}));
    EXPECT_EQ(findTagged(tags::Ground)->get<Sprite>().picture.name(), "grounds/desert");
}

TEST(Arena, TheAirdropSmokesInTheColourOfTheCar) {
    ArenaSession game({10, 1}, {{"car", 2}});
    EXPECT_TRUE(findNamed("CarBonus"));
    EXPECT_EQ(requireNamed("DropBox").findChild("Smoke")->get<Particles>().style.startColor,
              (Color{1, 0.4f, 0.4f, 0.8f}));
}

TEST(Exit, OpensOnceThosePlacedAndThoseSpawnedAreAllDead) {
    ArenaSession game;
    // The total has to be taken before time runs: those already placed plus the limit of each
    // spawner. Ten placed and two spawners of 15 would make 40.
    int target = static_cast<int>(findAllTagged(tags::Enemy).size());
    for (const SpawnerPoint* point : game.all<SpawnerPoint>())
        target += point->limit;
    const WorldText& marker = findTagged(tags::Finish)->findChild("Marker")->get<WorldText>();
    EXPECT_EQ(marker.text, "ENEMIES: " + std::to_string(target));
    EXPECT_TRUE(game.shows("enemies left: " + std::to_string(target)));
    const Object& arrow = requireNamed("Exit arrow");
    EXPECT_EQ(arrow.localScale().x, 0);

    // The exit is still closed, so stepping into it must change nothing.
    stepIntoExit(game);
    EXPECT_TRUE(LevelInfo::playing());
    // The condition kills whoever is there each time it is checked, because the spawners go on
    // sending enemies until their limits are used up.
    ASSERT_TRUE(game->waitUntil([] {
        killEverybody();
        return ShooterFinish::remainingKills == 0;
    }));
    EXPECT_EQ(ShooterFinish::currentKills, target);
    EXPECT_EQ(marker.text, "");
    game.hero().jumpTo(findTagged(tags::Finish)->position() + Vec2{6, 0});
    game->frames(2);
    EXPECT_EQ(arrow.localScale().x, 1);
    // The hero stands six units to the right of the exit, so the way back is to the left, which
    // the arrow shows as 90 degrees.
    EXPECT_NEAR(arrow.angle(), 90, 1);

    stepIntoExit(game);
    EXPECT_EQ(LevelInfo::LevelStatus, status::Won);
    EXPECT_EQ(LevelInfo::scenenum, 2);
    EXPECT_TRUE(game.heard("race/finishsound"));
    // The exit can no longer be found after the win, so `marker`, which belongs to it, is read
    // only before this point.
    EXPECT_FALSE(findTagged(tags::Finish));
}

TEST(Exit, ADeadHeroCannotWin) {
    ArenaSession game({8, 1});
    Player::curHP = 0;
    game->frames(2);
    ASSERT_EQ(LevelInfo::LevelStatus, status::Lost);
    // Time runs again once he has chosen what to do about it.
    LevelInfo::LevelStatus = status::LostMenu;
    time::setScale(0.5f);
    // The exits here are open from the start, so only his death can keep him from winning.
    stepIntoExit(game);
    game->frames(6);
    EXPECT_EQ(LevelInfo::LevelStatus, status::LostMenu);
    EXPECT_EQ(LevelInfo::scenenum, 1);
}

TEST(LootSwitch, ShowsAnyOneOfItsListAndNothingOfAnEmptyOne) {
    constexpr int caches = 40;
    Session game = Session::of([] {
        create("Empty").add<LootSwitch>(std::vector<Ref<Object>>{});
        // Each cache hides three objects of its own and shows one, so 40 must be visible out of
        // 120. The cache with the empty list adds none and must not crash.
        for (int n = 0; n < caches; ++n)
            create("Cache").add<LootSwitch>(
                std::vector<Ref<Object>>{create("Loot A").hide(), create("Loot B").hide(), create("Loot C").hide()});
    });
    EXPECT_EQ(game.count("Loot"), caches);
    // With equal odds, one kind would be missing from all 40 caches about once in ten million
    // runs, so a gap points to the draw and not to bad luck.
    for (const char* name : {"Loot A", "Loot B", "Loot C"})
        EXPECT_GT(game.count(name), 0) << name;
}
