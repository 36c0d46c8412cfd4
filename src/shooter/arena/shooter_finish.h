#pragma once

#include "engine/core/object.h"
#include "engine/core/shared.h"
#include "engine/draw/text.h"
#include "engine/sound/clip.h"

/// An exit. It opens once the kill target is met, and the hero wins the stage by walking into it.
class ShooterFinish : public engine::Behaviour {
public:
    ShooterFinish(engine::Text& marker, engine::Clip winSound) : text(marker), finishsound(winSound) {}

    static inline int& currentKills = engine::shared(0);
    /// Goes below 0 where there is no target, and so counts the kills made.
    static inline int& remainingKills = engine::shared(0);

    /// In the locations and on the range nobody has to be killed, and the exits are always open.
    static bool freeRoam();

    /// The target is everybody in the scene, and everybody still to be spawned.
    bool KillAll = true;
    int Kills = 0;

private:
    void onStart() override;
    void onFrame() override;
    void onTrigger(engine::Object& other) override;

    engine::Ref<engine::Text> text;
    engine::Clip finishsound;
    engine::Ref<engine::Object> Cam;
};
