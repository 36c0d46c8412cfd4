#pragma once

#include "engine/core/object.h"
#include "engine/draw/particles.h"
#include "engine/draw/trail.h"
#include "engine/sound/sound_source.h"

/// The values of `TankTower::Status`.
namespace towerStatus {
constexpr const char* StartDelay = "startdelay";
constexpr const char* Reloading = "KD";
constexpr const char* Aiming = "delay";
constexpr const char* Firing = "shoot";
} // namespace towerStatus

/// A turret's rhythm. The level's boss may override any of it. The "С" in these names is the Cyrillic letter.
struct TowerTiming {
    /// Factors on the reload and on the aiming pause.
    float KDСoef = 1;
    float delayСoef = 1;
    /// Seconds between the shots of a magazine, and their number.
    float magazineKDСoef = 0;
    int magazineСoef = 1;
    /// Degrees by which a shot may stray to either side.
    float accuracy = 0;
    /// How quickly the gun follows the base.
    float towerSpeed = 1;
};

struct TowerParts {
    /// The gun that is seen. It points along its +y, and is no child of the base.
    engine::Ref<engine::Object> Tower;
    /// The main shot and the close-range one, with their muzzles, sounds and effects.
    engine::Template bullet, bullet2;
    engine::Ref<engine::Object> laser;
    engine::Ref<engine::SoundSource> shoot, shoot2;
    engine::Ref<engine::Object> Spawner, Spawner2;
    engine::Ref<engine::Particles> flash, sparks, sparks2;
    engine::Ref<engine::Trail> Smoke;
};

/// The base of a boss's turret. It tracks the player, holds still while the laser shows where the shot will go,
/// fires a magazine and reloads: all the faster, the more the boss is hurt.
class TankTower : public engine::Behaviour, private TowerTiming, private TowerParts {
public:
    TankTower(const TowerTiming& timing, TowerParts parts) : TowerTiming(timing), TowerParts(std::move(parts)) {}

    std::string Status = towerStatus::StartDelay;

private:
    void onStart() override;
    void onFrame() override;
    void takeBossTiming();
    void fireAtCloseRange();
    void aim();
    void countDown();
    void runCycle();
    void fireShot();
    void spendRound();

    engine::Ref<engine::Object> Player;
    float smoke = 0;
    int magazine = 0;
    /// Seconds to the next shot, to the end of the reload, and to the next close-range shot.
    float magazineKD = 0;
    float KD = 0;
    float KD2 = 0;
    /// Seconds for which the base holds still.
    float delay = 3;
};
