/*
 * Puts enemies into a cleared arena and checks how they are hurt, bleed, see, follow, shoot, pay
 * out and arrive. EmptyArena is the shared setup: it places enemies and walls by offset from the
 * hero, so a test does not depend on where he stands in the arena. Game time moves when a test
 * calls frames, wait or waitUntil, and shoot and kill run a few frames themselves, so the order of
 * steps matters. Results are read from the enemies' fields, from static state such as
 * Player::curHP, and from saved values.
 */
#include "profile/daily_tasks.h"
#include "profile/levels/level_info.h"
#include "profile/main_menu.h"
#include "scenes/shooter/enemies/enemy_templates.h"
#include "scenes/shooter/ordnance.h"
#include "scenes/shooter/places/walls.h"
#include "shooter/arena/shooter_finish.h"
#include "shooter/enemies/enemy.h"
#include "shooter/enemies/spawner_point.h"
#include "shooter/hero/player.h"
#include "shooter/weapons/shooter_bullet.h"
#include "support/arena_session.h"

#include <algorithm>

using namespace engine;
using scenes::Foe;

namespace {

/// The first arena with nobody in it. The road north of the hero is clear.
class EmptyArena : public ArenaSession {
public:
    explicit EmptyArena(ArenaChoice choice = {}) : ArenaSession(std::move(choice)) { empty(); }

    Ref<Enemy> put(Foe kind, Vec2 offset) const {
        return spawn(scenes::foe(kind), hero().position() + offset).get<Enemy>();
    }

    void wall(Vec2 from, Vec2 to) const {
        scenes::addWall(create("Walls"), scenes::WallKind::Brick, hero().position() + from, hero().position() + to);
    }

    /// A shot from just south of the enemy, given the time to arrive.
    Ref<ShooterBullet> shoot(const Enemy& enemy, float damage, float bleeding = 0) {
        // The shot starts 0.3 south and flies at 90 degrees, which is north here, so it meets this
        // enemy first and then whatever stands behind it.
        Ref<ShooterBullet> shot =
            spawn(scenes::heroBullet(), enemy.object().position() - Vec2{0, 0.3f}, 90).get<ShooterBullet>();
        shot->damage = damage;
        shot->bleeding = bleeding;
        shot->speed = 4;
        (*this)->frames(5);
        // Frames have already run, so the reference is empty if the shot has been used up; check
        // it before reading the shot.
        return shot;
    }

    // Health is set to zero by hand, and the two frames let the enemies find themselves dead and
    // go through their own death, with its pay, counters and drops.
    void kill(int count) {
        for (int n = 0; n < count; ++n)
            put(Foe::Zombie, {0, 1.5f})->curHP = 0;
        (*this)->frames(2);
    }
};

/// Too far from the hero to see him.
constexpr Vec2 farNorth{1, 6};

} // namespace

TEST(Enemy, AShotPassesThroughAKillWithWhatIsLeftOfIt) {
    EmptyArena game;
    const auto weak = game.put(Foe::Zombie, farNorth);
    const auto strong = game.put(Foe::Armoured, farNorth + Vec2{0, 0.9f});
    weak->curHP = 10;

    const auto shot = game.shoot(*weak, 30);
    ASSERT_TRUE(shot);
    // The kill used up 10 of the 30; the other 20 is what the second enemy loses.
    EXPECT_FLOAT_EQ(shot->damage, 20);
    game->wait(0.3);
    EXPECT_FALSE(weak);
    EXPECT_FALSE(shot);
    EXPECT_FLOAT_EQ(strong->curHP, strong->HP - 20);
    EXPECT_EQ(game.count("Blood stain"), 2);
    EXPECT_EQ(game.count("Remains"), 1);
}

TEST(Enemy, BleedsOnlyWhileTheWoundIsAboveHalfOfTheWorst) {
    EmptyArena game;
    const auto enemy = game.put(Foe::Armoured, farNorth);
    game.shoot(*enemy, 12, 2);
    EXPECT_NEAR(enemy->Bleeding, 2.4f, 0.1f);
    game->wait(0.5);
    // Only the 12 of the hit itself is gone. A wound of about 2.4 is below 5, half of the worst
    // value of 10, so it costs no health.
    EXPECT_FLOAT_EQ(enemy->curHP, enemy->HP - 12);
    EXPECT_EQ(game.count("Bleeding"), 0);

    game.shoot(*enemy, 10, 50);
    EXPECT_NEAR(enemy->Bleeding, 10, 0.1f);
    EXPECT_EQ(game.count("Bleeding"), 1);
    // Five seconds from 10 down to 5 cost 37.5.
    game->wait(7);
    // The 22 is the two hits, 12 and 10. The wound closes by 1 a second and averages 7.5 over the
    // five seconds that count; the rest of the wait costs nothing.
    EXPECT_NEAR(enemy->curHP, enemy->HP - 22 - 37.5f, 0.3f);
    EXPECT_EQ(game.count("Bleeding"), 0);
}

TEST(Enemy, ItsMarkerGoesFromClearThroughYellowToRed) {
    EmptyArena game;
    const auto enemy = game.put(Foe::Zombie, farNorth);
    // Red is twice the lost share and green twice the remaining one, both held at 1, and opacity
    // is the lost share. A quarter of health gives red 1, green 0.5, opacity 0.75.
    const std::pair<float, Color> cases[] = {{1, {0, 1, 0, 0}}, {0.5f, {1, 1, 0, 0.5f}}, {0.25f, {1, 0.5f, 0, 0.75f}}};
    for (const auto& [share, tint] : cases) {
        enemy->curHP = share * enemy->HP;
        enemy->HPcolor();
        EXPECT_EQ(enemy->object().findChild("Health")->get<Sprite>().color, tint) << share;
    }
}

TEST(Enemy, BitingCostsItAsMuchAsTheHero) {
    EmptyArena game;
    const auto zombie = game.put(Foe::Zombie, {0, 1});
    ASSERT_TRUE(game->waitUntil([&] { return zombie->curHP < zombie->HP / 2; }, 5));
    EXPECT_FLOAT_EQ(Player::HP - Player::curHP, zombie->HP - zombie->curHP);
    EXPECT_GT(Player::delayTimer, 2.9f);
}

TEST(Enemy, WalksToWhereItLastSawTheHeroAndStopsThere) {
    EmptyArena game;
    game.wall({1, -1}, {1, 4});
    const Vec2 lastSeen = game.hero().position();
    const auto zombie = game.put(Foe::Zombie, {0, 2});
    game->frames(5);
    ASSERT_EQ(zombie->seePlayer, 1);

    game.hero().jumpTo(lastSeen + Vec2{1.6f, 1});
    game->frames(5);
    EXPECT_EQ(zombie->seePlayer, 0);
    EXPECT_TRUE(game->waitUntil([&] { return !zombie->follow; }, 8));
    game->wait(1);
    EXPECT_LT(distance(zombie->object().position(), lastSeen), 0.15f);
}

TEST(Enemy, FollowsANeighbourThatSeesTheHeroButNotThroughAWall) {
    EmptyArena game;
    // The line from either zombie to the hero crosses y 2 inside this wall, at x 0.75 for the
    // follower and about 1.3 for the other. The second wall parts the two from each other.
    game.wall({0.4f, 2}, {2.4f, 2});
    game.wall({1.6f, 2}, {1.6f, 4.5f});
    const auto follower = game.put(Foe::Zombie, {1.2f, 3.2f});
    const auto walledOff = game.put(Foe::Zombie, {2.1f, 3.2f});
    game->wait(1.5);
    EXPECT_FALSE(follower->follow || follower->follow2);

    const auto leader = game.put(Foe::Shambler, {0, 3.6f});
    ASSERT_TRUE(game->waitUntil([&] { return follower->follow2; }, 1.1));
    // The enemy's own sighting of the hero sets follow, a neighbour's lead sets follow2, so only
    // the second may be set while the wall still hides him.
    EXPECT_FALSE(follower->follow);
    EXPECT_NEAR(distance(follower->TargetLastPos, leader->object().position()), 0, 0.05f);
    game->wait(1);
    EXPECT_FALSE(walledOff->follow || walledOff->follow2);
    EXPECT_TRUE(game->waitUntil([&] { return follower->seePlayer == 1; }, 5));
}

TEST(Enemy, ARiflemanEmptiesHisMagazineAndAGunnerBacksAwayToReload) {
    EmptyArena game;
    const auto gunner = game.put(Foe::Gunner, {0, 2.2f});
    EXPECT_TRUE(gunner->object().nameHas("Strelok"));
    game->wait(2);
    EXPECT_TRUE(game.heard("shooter/rifleman"));
    EXPECT_FLOAT_EQ(Player::curHP, 100 - 6 * 3);
    EXPECT_GT(gunner->Body->velocity().y, 0.3f);

    game->wait(1.5);
    // The first salvo must not be reported again here, or the silence of the reload could not be
    // told from the shooting before it.
    EXPECT_FALSE(game.heard("shooter/rifleman"));
    game->wait(1.2);
    EXPECT_TRUE(game.heard("shooter/rifleman"));
    EXPECT_LT(gunner->Body->velocity().y, 0);
}

TEST(Enemy, AWallStopsARiflemansBullets) {
    EmptyArena game;
    game.put(Foe::Rifleman, {0, 3});
    ASSERT_TRUE(game->waitUntil([&] { return game.count("EnBul") > 0; }, 1));
    game.wall({-1, 1}, {1, 1});
    game->wait(1.2);
    EXPECT_EQ(game.count("EnBul"), 0);
    EXPECT_FLOAT_EQ(Player::curHP, 100);
}

TEST(Enemy, AKillIsPaidAndCountedWhereItBelongs) {
    const struct {
        ArenaChoice where;
        const char* daily;
        float dailyProgress;
        int junkYard, outskirts;
    } cases[] = {
        {{1, 1}, dailyStatus::Login, 0, 0, 0},
        {{8, 1}, dailyStatus::Task, 3, 3, 0},
        {{8, 2}, dailyStatus::TaskDone, 3, 0, 3},
    };
    for (const auto& expected : cases) {
        EmptyArena game(expected.where);
        // Kills move the daily task on under Task and TaskDone, but not under Login.
        DailyTasks::DailyStatus = expected.daily;
        const int money = MainMenu::money;
        game.kill(3);
        EXPECT_EQ(prefs::readInt("money"), money + 3);
        EXPECT_EQ(prefs::readInt("progressZombieKills"), 3);
        EXPECT_EQ(prefs::readFloat("DailyTaskProgress"), expected.dailyProgress);
        EXPECT_EQ(prefs::readInt("Shooter1Record"), expected.junkYard);
        EXPECT_EQ(prefs::readInt("Shooter2Record"), expected.outskirts);
    }
}

TEST(Enemy, AKillOnTheRangeOnlyCounts) {
    EmptyArena game;
    scene::load(sceneName::Range);
    game->frames(4);
    game.empty();
    const SavedValues before = game->runtime().saved();
    const auto bonuses = findAllTagged("Bonus").size();
    game.kill(40);
    EXPECT_EQ(ShooterFinish::currentKills, 40);
    EXPECT_EQ(game->runtime().saved(), before);
    // At one drop in five, 40 kills would leave nothing by chance only about once in 7,500 runs,
    // so an unchanged count means that drops are off here.
    EXPECT_EQ(findAllTagged("Bonus").size(), bonuses);
}

TEST(Enemy, OneKillInFiveDropsSomething) {
    EmptyArena game;
    for (Object* item : findAllTagged("Bonus"))
        item->destroy();
    for (int batch = 0; batch < 50; ++batch)
        game.kill(10);
    const auto dropped = [](std::string_view word) {
        return std::ranges::count_if(findAllTagged("Bonus"), [&](Object* item) { return item->nameHas(word); });
    };
    // 500 kills at one in five give about 100 drops, split 50, 20 and 30. The margins are roughly
    // three standard deviations, which leaves room for chance.
    EXPECT_NEAR(dropped("Ammo"), 50, 20);
    EXPECT_NEAR(dropped("HP"), 20, 13);
    EXPECT_NEAR(dropped("Money"), 30, 16);
}

TEST(SpawnerPoint, WaitsForItsTriggerAndDelayAndThenKeepsItsPace) {
    EmptyArena game;
    auto& point = create("Point", game.hero().position() + farNorth)
                      .add<SpawnerPoint>(scenes::foe(Foe::Zombie), scenes::foe(Foe::Armoured));
    point.trigger = create("Trigger");
    point.delay = 1;
    point.spawn_time = 2;
    point.limit = 3;
    game->wait(3);
    EXPECT_EQ(game.count("Zombie"), 0);

    point.trigger->destroy();
    // Counted from the trigger's removal, the checks fall at 0.9, 1.2, 2.9, 3.2, 5.3 and 10.3
    // seconds. Spawns are due at 1, 3 and 5, and then the limit of 3 ends them.
    for (const auto& [seconds, count] : {std::pair{0.9, 0}, {0.3, 1}, {1.7, 1}, {0.3, 2}, {2.1, 3}, {5.0, 3}}) {
        game->wait(seconds);
        EXPECT_EQ(game.count("Zombie"), count);
    }
}
