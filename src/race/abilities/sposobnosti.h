#pragma once

#include "engine/core/object.h"
#include "engine/core/shared.h"
#include "engine/sound/clip.h"

/// What the abilities throw, and what they switch on. A car has only its own share of the objects.
struct AbilityGear {
    /// Each second template is thrown further than the first.
    engine::Template spike{}, spike2{}, mine{}, mine2{};
    engine::Template rocket{};
    engine::Clip minesound{}, shootr{}, load{};

    /// Emitters that run for as long as their ability does.
    engine::Ref<engine::Object> firespawner{}, ballonspawner{}, cannonspawner{}, rocketspawner{};
    engine::Ref<engine::Object> firespawnerHR{}, firespawnerHorn{}, firespawnerHornVfast{}, firespawnerKamaz{};
    /// Vrell's turret, and its hatch while it reloads and while it is ready.
    engine::Ref<engine::Object> turrel{}, turrelKD1{}, turrelKD2{};
    /// The collector's and the tanker's turrets, each with its look while it is stowed.
    engine::Ref<engine::Object> turrel2{}, turrel2KD{}, turrel3{}, turrel3KD{};
    /// The cannon's sight.
    engine::Ref<engine::Object> laser{};
    /// Shown when their parts are fitted.
    engine::Ref<engine::Object> ZizeBlade{}, SawsHorn{}, Doorguns{}, loopholes{}, KamazBlade1{};
};

/// The two abilities of the player's car: their cooldowns, their active periods, and what they do meanwhile.
/// Those that boost the gun or the engine are carried out there, by way of `sp1` and `sp2`.
class Sposobnosti : public engine::Behaviour {
public:
    /// The values of `sp1` and `sp2`. A touch makes the request, and the next physics step grants or drops it.
    static constexpr int idle = 0, requested = 1, running = 2;

    static inline int& sp1 = engine::shared(0);
    static inline int& sp2 = engine::shared(0);
    /// What is left of the active period, and its full length: physics steps, or shots for a turret.
    static inline float& timeactive1 = engine::shared(0.f);
    static inline float& timeactive2 = engine::shared(0.f);
    static inline int& active1 = engine::shared(0);
    static inline int& active2 = engine::shared(0);
    /// Shots left in the burst of Vrell's turret, and the steps of its pause after one.
    static inline int& otsechka = engine::shared(10);
    static inline int& otsechkatime = engine::shared(0);

    /// The local scale of a full cooldown bar or active-period bar.
    static constexpr engine::Vec2 fullBar{17.6f, 16.5f};

    explicit Sposobnosti(AbilityGear fitted) : gear(std::move(fitted)) {}

private:
    /// What the two abilities have in common.
    struct Ability {
        int& sp;
        float& timeactive;
        int& active;
        /// The cooldown's length, and what is left of it.
        float time = 0;
        float timer = 10;
        /// Steps until the next volley.
        int localTimer = 0;
        engine::Ref<engine::Object> baruse{}, barotkat{}, ready{};
        /// What the running ability has switched on, and what that stands in for. Its end puts both back.
        engine::Ref<engine::Object> working{}, stowed{};

        void prepare(char number, float cooldown, int duration);
        void drawBars() const;
        /// True once the cooldown is over.
        bool recharge();
        /// True when a request starts the ability.
        bool answerRequest();
        bool volleyDue(int interval);
        void switchOn(engine::Object& gear);
        /// True when that ends the ability.
        bool checkEnd();
    };

    void onStart() override;
    void onStep() override;

    void showFittedParts();
    void showReadiness(bool ready);
    void beginFirst();
    void runFirst();
    void endFirst();
    void beginSecond();
    void runSecond();
    void endSecond();

    // One physics step of an ability, by its number and the car's. See car_abilities.cpp.
    void Sp1Car1();
    void Sp1Car2();
    void Sp1Car3();
    void Sp1Car4();
    void Sp1Car5();
    void Sp1Car7();
    void Sp1Car8();
    void Sp1Car13();
    void Sp1Car14();
    void Sp2Car2();
    void Sp2Car5();
    void Sp2Car7();
    void Sp2Car14();
    void deployTurret(engine::Object& turret, engine::Object& stowed);
    void layMines(int nearMines);

    AbilityGear gear;
    Ability first{sp1, timeactive1, active1};
    Ability second{sp2, timeactive2, active2};
    engine::Ref<engine::Object> Cam;
};
