#pragma once

#include "engine/core/object.h"
#include "engine/core/shared.h"
#include "engine/draw/animator.h"
#include "engine/draw/particles.h"
#include "engine/sound/sound_source.h"
#include "shooter/weapons/weapon_table.h"

#include <array>

/// The hero's three weapons, his turret and his mines. Its object is the muzzle, and fires along its right axis.
class PlayerShooting : public engine::Behaviour {
public:
    // The loadout, as weapon ids. The weapon shop loads it.
    static inline int& PISTOL = engine::shared(1);
    static inline int& GUN = engine::shared(1);
    static inline int& SUPERGUN = engine::shared(1);
    static inline int& DEVICE = engine::shared(1);
    /// The slot in hand, 1 to 3.
    static inline int& CURGUN = engine::shared(2);
    /// The weapon that the shooting range lends, and its slot.
    static inline int& PolygonGun = engine::shared(1);
    static inline int& PolygonType = engine::shared(1);

    // The weapon in hand; see `weapons::Weapon`.
    static inline float& Damage = engine::shared(0.f);
    static inline float& ExplosionRange = engine::shared(0.f);
    static inline float& Bleeding = engine::shared(0.f);
    static inline float& BulletSpeed = engine::shared(0.f);
    static inline float& RateOfFire = engine::shared(0.f);
    static inline int& BurstFire = engine::shared(0);
    static inline float& Reload = engine::shared(0.f);
    static inline float& weight = engine::shared(0.f);
    static inline float& repulsion = engine::shared(0.f);

    /// Seconds until the next shot, shots left in the burst, seconds left of the reload.
    static inline float& curRateOfFire = engine::shared(0.f);
    static inline int& curBurstFire = engine::shared(0);
    static inline float& curReload = engine::shared(0.f);
    /// Seconds left of the firing pose.
    static inline float& animTime = engine::shared(0.f);
    /// What the muzzle is pressed into: "Wall", "Enemy" or "".
    static inline std::string& PointBlank = engine::shared<std::string>();

    // Copies of the ammunition of the slot in hand; see `Slot`.
    static inline int& Magazine = engine::shared(0);
    static inline int& Ammo = engine::shared(0);
    static inline int& AddAmmo = engine::shared(0);
    static inline int& curMagazine = engine::shared(0);
    static inline int& curAmmo = engine::shared(0);

    static inline int& PistolMagazine = engine::shared(0);
    static inline int& PistolAmmo = engine::shared(0);
    static inline int& PistolAddAmmo = engine::shared(0);
    static inline int& curPistolMagazine = engine::shared(0);
    static inline int& curPistolAmmo = engine::shared(0);

    static inline int& GunMagazine = engine::shared(0);
    static inline int& GunAmmo = engine::shared(0);
    static inline int& GunAddAmmo = engine::shared(0);
    static inline int& curGunMagazine = engine::shared(0);
    static inline int& curGunAmmo = engine::shared(0);

    static inline int& SuperGunMagazine = engine::shared(0);
    static inline int& SuperGunAmmo = engine::shared(0);
    static inline int& SuperGunAddAmmo = engine::shared(0);
    static inline int& curSuperGunMagazine = engine::shared(0);
    static inline int& curSuperGunAmmo = engine::shared(0);

    /// The turret has yet to be set down.
    static inline bool& turret = engine::shared(true);
    /// The most mines that he can carry, and how many he has.
    static inline int& mines = engine::shared(3);
    static inline int& curmines = engine::shared(0);

    /// The fields of one slot, for code that treats the three alike.
    struct Slot {
        int& weapon;
        /// The magazine's size, the full reserve, and the room for more than that.
        int& Magazine;
        int& Ammo;
        int& AddAmmo;
        /// Cartridges in the magazine and in reserve.
        int& curMagazine;
        int& curAmmo;
    };
    /// Any number but 1 and 2 is the heavy slot.
    static Slot slot(int number);

    struct Setup {
        engine::Template bullet_1;
        engine::Template bolt_1;
        engine::Template shot_1;
        /// A cartridge case and a shotgun shell.
        engine::Template Case_1;
        engine::Template Case_2;
        engine::Template Turret_1;
        engine::Template Mine;
        /// The edges of the spread cone.
        engine::Ref<engine::Object> RangeLineLeft;
        engine::Ref<engine::Object> RangeLineRight;
        engine::Ref<engine::Particles> Flash;
        engine::Ref<engine::Object> ExtractorPoint;
        engine::Ref<engine::Animator> anim;
        engine::Clip reload;
        engine::Clip OneReload;
        std::array<engine::Clip, 8> shoot;

        // These scale every weapon alike.
        float GlobalReload = 1;
        float GlobalWeight = 0.5f;
        float GlobalRepulsion = 2;
        float GlobalAccuracy = 0.5f;
        float GlobalShoot_range = 2;
        float GlobalDestabilization = 0.5f;
        float GlobalAiming = 2;
        float GlobalMax_range = 1;
    };

    explicit PlayerShooting(Setup setup) : setup_(std::move(setup)) {}

    /// The half-angle of the spread cone, in degrees.
    float Range = 0;

    /// Takes up the slot in hand; at the `start` it also sizes and fills all three.
    void SelectGun(bool start);
    /// Refreshes the copies of the slot in hand; at the `start` it first fills every slot.
    static void SetCurrent(bool start);
    /// One attempt to fire.
    void Shoot();
    /// One attempt to start a reload.
    void Rld();

private:
    void onWake() override;
    void onFrame() override;

    void apply(const weapons::Weapon& weapon);
    void takeSlot(int number);
    void testPointBlank() const;
    void runReload();
    void runSpread();
    void readKeys();
    void readTouches();
    void pullTrigger(bool held, bool pressed);
    bool mechanismReady() const;
    void fireProjectiles() const;
    void ejectCase() const;
    void spendCartridge();
    void deployTurret() const;
    void layMine() const;
    static void BulletSettings(engine::Object& bul);
    static void CaseSettings(engine::Object& spent);

    Setup setup_;
    engine::Ref<engine::SoundSource> audio;

    engine::Clip SelectedShoot;
    weapons::Projectile SelectedBullet = weapons::Projectile::Bullet;
    weapons::Casing SelectedCase = weapons::Casing::None;
    int Volley = 1;
    weapons::Loading ReloadType = weapons::Loading::All;
    int OneReloadNum = 1;

    float accuracy = 0;
    float shoot_range = 0;
    float destabilization = 0;
    float aiming = 0;
    float max_range = 0;
    /// The share of `destabilization` that walking has built up.
    float curStabil = 0;
};
