#pragma once

#include "engine/core/object.h"
#include "engine/core/shared.h"
#include "race/enemies/enemy_kind.h"

struct PickUpTemplates {
    engine::Template Bullets, HP, Rockets;
};

/// The spawn director: decides what comes at the player, and when.
class LevelGameplay : public engine::Behaviour {
public:
    /// Everything is spawned this far ahead of the camera.
    static constexpr float spawnLine = 6;

    /// The distance covered in the endless challenge; 0 on every other level.
    static inline int& SurvivalHard = engine::shared(0);
    /// Seconds for which no enemy is drawn.
    static inline float& hardtimer = engine::shared(0.f);

    /// A row of a weighted table. A draw picks it only strictly between its two bounds.
    struct Bonus {
        std::string Name;
        engine::Template Object;
        /// Its weight.
        int Chance = 0;
        int ChanceMin = 0;
        int ChanceMax = 0;
    };
    struct EnemyCar : Bonus {
        /// The lowest difficulty at which it comes.
        int Hard = 0;
    };
    /// The most rows that the two tables get.
    static constexpr int EnemyCars_enemies = 10, Bonuses_col = 3;

    using Roster = std::function<engine::Template(EnemyKind)>;

    static bool endlessChallenge();

    LevelGameplay(Roster roster, PickUpTemplates pickUps) : roster_(std::move(roster)), pickUps_(std::move(pickUps)) {}

    std::vector<EnemyCar> EnemyCars;
    std::vector<Bonus> Bonuses;
    int MaxChance = 0;
    int MaxChanceBonus = 0;

    // These count ticks, fifty to the second.

    float enemytimer = 0;
    float bonustimer = 0;
    float TruckBonusTimer = 0;

private:
    void onStart() override;
    void onFrame() override;
    void countDown();
    void drawEnemy();
    void sendBoss();
    void sendEscorts();
    void drawPickUp();
    void send(const engine::Template& recipe, float band, float angle) const;
    void sendVehicle(const engine::Template& vehicle, float band) const;

    Roster roster_;
    PickUpTemplates pickUps_;
    engine::Ref<engine::Object> Cam;
    /// The longest waits between two draws, in ticks.
    int EnemyT = 0;
    int BonusT = 0;
    bool BossOn = false;
};
