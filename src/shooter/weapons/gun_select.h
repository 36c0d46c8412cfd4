/*
 * Compares the models with the weapon in hand at the start and on every frame, so a change of slot
 * shows without a call from elsewhere.
 */
#pragma once

#include "engine/core/object.h"

#include <array>

/// Shows the model of the weapon in hand.
class GunSelect : public engine::Behaviour {
public:
    // The values index `Models`, so the objects must be passed in this order, and `modelCount`
    // must stay last to give their number.
    enum Model {
        Pistol,
        Obrez,
        Mauser,
        Scorpion,
        MiniLauncher,
        Magnum,
        Ruzhyo,
        Shotgun,
        Uzi,
        AK,
        Rifle,
        Famas,
        MG,
        VSS,
        SQUALL,
        ASH12,
        Snipe,
        Launcher,
        Bison,
        Saiga,
        RPK,
        Crossbow,
        RPG,
        modelCount
    };
    using Models = std::array<engine::Ref<engine::Object>, modelCount>;

    explicit GunSelect(const Models& models) : models_(models) {}

    void Gun();

private:
    void onStart() override { Gun(); }
    void onFrame() override { Gun(); }

    Models models_;
};
