/*
 * Checks how enemies take damage, how they hurt the player and how they come and go. The damage
 * tests send an enemy into an EnemyRace and touch it with a shot through strike, where the shot's
 * name alone decides the outcome. The others let the race run and watch positions, Car's static
 * health or whether a Ref still holds its object. A Ref is used wherever the object may be
 * destroyed during the test, because it then turns false.
 */
#include "enemy_race.h"
#include "profile/cars/cars.h"
#include "profile/levels/level_info.h"
#include "race/abilities/sposobnosti.h"
#include "race/car/car.h"
#include "race/car/car_controls.h"
#include "race/enemies/enemy_block.h"
#include "race/enemies/level_gameplay.h"
#include "scenes/race/layers.h"

#include <span>

using namespace engine;
using enum EnemyKind;

namespace {

/// Touches `target` with a shot of that name, and tells whether the shot was used up.
bool strike(EnemyRace& race, const Object& target, const std::string& name) {
    // The shot appears right on the target, so the contact needs no aim or flight. The target's
    // position is read just this once, and the target may die of the hit.
    const Ref<Object> shot = create(name, target.position()).setLayer(scenes::raceLayer::playerShots);
    shot->add<Collider>(Shape::circle(0.12f), Contact::Trigger);
    race->frames(2);
    if (!shot)
        return true;
    // A shot that passed through is cleared away, with a frame for it to go, so that it cannot
    // touch whatever comes next.
    shot->destroy();
    race->frames(1);
    return false;
}

// What one shot does to an enemy at full health: the points it takes, and whether the shot is gone
// afterwards.
struct Hit {
    const char* shot;
    float damage;
    bool usedUp;
};

void expectHits(const SavedValues& save, EnemyKind kind, std::initializer_list<Hit> hits) {
    EnemyRace race(save);
    for (const Hit& hit : hits) {
        SCOPED_TRACE(hit.shot);
        // Each shot meets a new enemy, so that damage does not add up from row to row.
        EnemyDamage& enemy = race.send(kind);
        EXPECT_EQ(strike(race, enemy.object(), hit.shot), hit.usedUp);
        EXPECT_NEAR(enemy.HPMAX - enemy.HP, hit.damage, 0.001f);
        enemy.object().destroy();
        race->frames(1);
    }
}

} // namespace

TEST(EnemyDamage, TheShotsNameDecidesTheDamage) {
    // Damage and disappearance are separate matters. An EnemyBull does no harm and is used up all
    // the same, unless its name also says dontdestroy, and an EnemyRock flies on.
    expectHits({}, Слон,
               {{"Bullet", 1, true},
                {"Bullet Gold", 1.1f, true},
                {"Bullet Heavy", 5, true},
                {"Bullet Turrel", 0.5f, true},
                {"Rocket", 5, true},
                {"Rocket Zize", 5, true},
                {"Shell", 25, true},
                {"EnemyShell", 25, true},
                {"Fire", 0.7f, true},
                {"EnemyBull", 0, true},
                {"EnemyBull dontdestroy", 0, false},
                {"EnemyRock", 0, false}});
}

TEST(EnemyDamage, BossesFeelShellsAndZizeRocketsMoreAndIgnoreTheirOwnShells) {
    // Against the ordinary 25 and 5, a boss loses three times as much to a shell and twice as much
    // to this rocket. Its own side's shell does nothing and flies on.
    expectHits({}, BossZeziz, {{"Shell", 75, true}, {"Rocket Zize", 10, true}, {"EnemyShell", 0, false}});
}

TEST(EnemyDamage, StatPointsAndPartsStrengthenBullets) {
    // The bonus differs by round: 1 becomes 1.15, 5 becomes 5.55 and 0.5 becomes 0.6.
    expectHits({{"ivexp", 100000}, {"ivStat1", 20}, {"IvBullets", 2}}, Слон,
               {{"Bullet", 1.15f, true}, {"Bullet Heavy", 5.55f, true}, {"Bullet Turrel", 0.6f, true}});
    expectHits({{"car", 14}, {"kmzbuy", 1}, {"Kmz3", 2}}, Слон, {{"Bullet", 2, true}});
}

TEST(EnemyDamage, APlateLetsOnlyGoldHeavyAndShellsThrough) {
    // Plain bullets and rockets end at the plate. Gold and heavy rounds get through weakened, with
    // 0.5 for 1.1 and 3 for 5, and are not used up. A shell keeps 20 of its 25 and is.
    expectHits({}, Бронеслон,
               {{"Bullet", 0, true},
                {"Rocket", 0, true},
                {"Bullet Gold", 0.5f, false},
                {"Bullet Heavy", 3, false},
                {"Shell", 20, true}});
}

TEST(EnemyDamage, HeavyRoundsAndShellsFlyOnThroughALightKill) {
    EnemyRace race;
    const Ref<Object> first = race.send(ОбычныйЗеленый).object();
    // The first heavy round leaves the car alive and is used up. The second kills it, and a round
    // that kills flies on.
    EXPECT_TRUE(strike(race, *first, "Bullet Heavy"));
    EXPECT_FALSE(strike(race, *first, "Bullet Heavy"));
    EXPECT_FALSE(first);

    const Ref<Object> second = race.send(ОбычныйЗеленый).object();
    // A shell is strong enough to kill at the first touch.
    EXPECT_FALSE(strike(race, *second, "Shell"));
    EXPECT_FALSE(second);
}

TEST(EnemyDamage, APlateCrumblesInStagesAndThenShieldsNoMore) {
    EnemyRace race;
    EnemyDamage& enemy = race.send(Броневик, {5.5f, 0.8f});
    const Ref<Object> plate = enemy.object().findChild("Block");
    std::vector<std::string> looks;
    while (plate) {
        // A look is noted only when it differs from the last one. It is copied into the list
        // before the strike, which may destroy the plate and the name with it.
        if (const std::string& look = plate->get<Sprite>().picture.name(); looks.empty() || looks.back() != look)
            looks.push_back(look);
        // A bullet that is not stopped ends the test here.
        ASSERT_TRUE(strike(race, *plate, "Bullet"));
    }
    EXPECT_EQ(looks.size(), 3u);
    // While the plate stood, none of those bullets reached the car behind it.
    EXPECT_EQ(enemy.HP, enemy.HPMAX);

    strike(race, enemy.object(), "Bullet");
    EXPECT_EQ(enemy.HP, enemy.HPMAX - 1);
}

TEST(EnemyDamage, TheBarShrinksAndTurnsFromGreenToRed) {
    EnemyRace race;
    EnemyDamage& enemy = race.send(Слон);
    // Red rises as 2 * (1 - share) and green falls as 2 * share, both capped at 1. At 0.75 that
    // gives 0.5 and 1, so the bar is yellowish green, and at 0.25 it gives 1 and 0.5.
    for (const auto [share, red, green] : {std::array{1.f, 0.f, 1.f}, {0.75f, 0.5f, 1.f}, {0.25f, 1.f, 0.5f}}) {
        enemy.HP = share * enemy.HPMAX;
        enemy.HPcolor();
        EXPECT_FLOAT_EQ(enemy.HPbar->localScale().x, 19.2f * share);
        EXPECT_FLOAT_EQ(enemy.sprite->color.r, red);
        EXPECT_FLOAT_EQ(enemy.sprite->color.g, green);
    }
}

TEST(EnemyDamage, ARamIsAnnouncedAndDiesOfItsCrash) {
    EnemyRace race;
    const Ref<Object> ram = race.send(ТаранКрасный, {8, 0}).object();
    EXPECT_NE(findNamed("Lane marker"), nullptr);
    ASSERT_TRUE(race->waitUntil([&] { return !ram; }, 3));
    EXPECT_EQ(Car::HP - Car::currentHP, 25);
    // A ram that dies of its own crash still counts as a destroyed car.
    EXPECT_EQ(prefs::readInt("progressEnemyCars"), 1);
}

TEST(EnemyDamage, SwerversTurnOnThePlayerAndOrdinaryCarsPassBy) {
    // A swerver's blow on contact is its ram strength, and a tenth of it for every step that the cars stay together;
    // 0.7 of both on a reinforced car.
    const struct {
        SavedValues save;
        EnemyKind kind;
        float blow;
    } cases[] = {
        {{}, Безумный, 2.4f},
        {{}, ОбычныйЧерный, 1.5f},
        {{{"car", carNumber::Vrell}}, Безумный, 0.7f * 2.4f},
        {{{"IvKarkas", partState::Installed}}, ОбычныйЧерный, 0.7f * 1.5f},
        {{}, ОбычныйЗеленый, 0},
    };
    for (const auto& c : cases) {
        EnemyRace race(c.save);
        const EnemyDamage& enemy = race.send(c.kind, {1.5f, 0.9f});
        SCOPED_TRACE(enemy.object().name() + " " + std::to_string(c.blow));
        // One frame is never longer than a physics step, so each loss is that of a single step.
        std::vector<float> losses;
        for (int frame = race->framesIn(1.5); frame > 0; --frame) {
            const float before = Car::currentHP;
            race->frames(1);
            if (Car::currentHP < before)
                losses.push_back(before - Car::currentHP);
        }
        // A kind with a blow of 0 must cost nothing at all, and there is nothing more to check for
        // it.
        EXPECT_EQ(!losses.empty(), c.blow > 0);
        if (losses.empty())
            continue;
        EXPECT_NEAR(losses.front(), c.blow, 0.001f);
        // Without a second loss the loop below would have nothing to look at and would pass
        // unnoticed.
        ASSERT_GT(losses.size(), 1u) << "the cars never stayed together";
        // Later losses are a tenth of the blow while the cars touch, or the whole blow again when
        // they part and meet anew. For a blow of 2.4 that means 0.24 or 2.4.
        for (const float loss : std::span(losses).subspan(1))
            EXPECT_TRUE(std::abs(loss - c.blow / 10) < 0.001f || std::abs(loss - c.blow) < 0.001f) << loss;
    }
}

TEST(EnemyDamage, ThePoliceKeepUpAndTheLouseTakesThePlayersLane) {
    EnemyRace race;
    const Object& louse = race.send(Гнида, {6, -1}).object();
    const Object& police = race.send(Полиция, {-1.4f, 1.2f}).object();
    // The police start 1.4 behind the car and have to close up to less than 0.9.
    EXPECT_TRUE(race->waitUntil([&] { return police.x() > race.car().x() - 0.9f; }, 1));
    EXPECT_TRUE(race->waitUntil([&] { return std::abs(louse.y() - race.car().y()) < 0.35f; }, 3));
}

TEST(EnemyDamage, ArmedCarsHurtThePlayerBehindThemAndNeverThemselves) {
    for (const EnemyKind kind : {Пулеметчик, Огнеметчик, Броневик, Бронеслон, Гнида, Грузовик}) {
        EnemyRace race;
        const EnemyDamage& enemy = race.send(kind, {4, 0});
        SCOPED_TRACE(enemy.object().name());
        EXPECT_TRUE(race->waitUntil([] { return Car::currentHP < Car::HP; }, 4));
        // Its own fire starts at the enemy itself, so full health shows that the shots do not
        // count against their owner.
        EXPECT_EQ(enemy.HP, enemy.HPMAX);
    }
}

TEST(EnemyDamage, TheGunnerFromBehindIsAnnouncedAndShootsAhead) {
    EnemyRace race;
    const Object& gunner = spawn(scenes::enemy(НижнийПулеметчик), {race.camera().x() + 6, race.car().y()}, -90);
    race->frames(2);
    // It was put 6 ahead of the camera, so within two frames it has moved itself behind the
    // player.
    EXPECT_LT(race.lead(gunner), -3.5f);
    EXPECT_NEAR(race.lead(requireNamed("Lane marker")), -3, 0.3f);
    EXPECT_TRUE(race->waitUntil([] { return Car::currentHP < Car::HP; }, 2));
}

TEST(EnemyDamage, EveryVehicleComesIntoViewAndLeavesByItself) {
    // This level has no finish line.
    EnemyRace race({}, {.set = 3, .level = 12});
    // Relies on the order of the enumeration, in which the kinds before BossZeziz are the ones
    // tried here.
    for (int kind = 0; kind < static_cast<int>(BossZeziz); ++kind) {
        const Template recipe = scenes::enemy(static_cast<EnemyKind>(kind));
        SCOPED_TRACE(recipe.name);
        const Ref<Object> vehicle = spawn(recipe, {race.camera().x() + LevelGameplay::spawnLine, 1}, -recipe.angle);
        double inView = 0;
        // Besides answering whether the vehicle is gone, each call restores the player's health,
        // so that the race lasts, and holds hardtimer at 1. It also adds one frame's time while
        // the vehicle is near, so it counts on being called once a frame.
        const auto gone = [&] {
            Car::currentHP = Car::HP;
            LevelGameplay::hardtimer = 1;
            if (vehicle && std::abs(race.lead(*vehicle)) < 3.5f)
                inView += race->frameSeconds();
            return !vehicle;
        };
        EXPECT_TRUE(race->waitUntil(gone, 30));
        // Rams rush through, so half a second in view is enough for them.
        EXPECT_GT(inView, recipe.name.starts_with("Taran") ? 0.5 : 2.5);
    }
}

TEST(EnemyDamage, AWreckStaysOnItsPatchOfRoadUntilItIsLeftBehind) {
    EnemyRace race;
    race.kill(race.send(ОбычныйЗеленый));
    const Ref<Object> wreck = requireNamed("Wreck");
    const Vec2 patch = wreck->position();
    race->wait(0.4);
    // The wreck keeps its place in the world while the camera drives on, and so drops out of the
    // picture.
    EXPECT_EQ(wreck->position(), patch);
    race->wait(2);
    EXPECT_FALSE(wreck);
    EXPECT_EQ(race.count("Explosion"), 0);
}

TEST(EnemyDamage, TheHotRodsFireBurnsEverythingOnTheRoad) {
    EnemyRace race({{"car", 8}, {"rodbuy", 1}});
    // The pad is pressed again until the ability runs. The second condition ends the loop if the
    // race is over first.
    while (Sposobnosti::sp2 != Sposobnosti::running && LevelInfo::playing())
        race.hold(CarControls(1).ability2(), 0.1);
    const EnemyDamage& elephant = race.send(Слон);
    const EnemyDamage& boss = race.send(BossZeziz, {5, -0.8f});
    EXPECT_EQ(elephant.HPMAX - elephant.HP, 1.5f);
    // The boss loses three times as much to the fire as the other enemy.
    EXPECT_EQ(boss.HPMAX - boss.HP, 4.5f);
}
