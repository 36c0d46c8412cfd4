#include "shooter/hero/hurt_signs.h"

#include "engine/core/time.h"
#include "profile/main_menu.h"
#include "shooter/hero/player.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float winceSeconds = 0.55f;
/// A bite hurts in every physics step, so the next wince waits until the last has ebbed this far.
constexpr float ebbed = 0.35f;
/// Below this share of his health, the rim stays red.
constexpr float nearDeath = 0.3f;

} // namespace

void HurtSigns::onLateFrame() {
    pain_ = clamp01(pain_ - time::frame() / winceSeconds);
    // Healing may overshoot for a frame, and the correction is no wound.
    const float health = std::min(Player::curHP, Player::HP);
    if (health < lastHP_ && pain_ < ebbed) {
        pain_ = 1;
        view_.blood->play();
        view_.voice->playOnce(view_.grunt, MainMenu::sound);
    }
    lastHP_ = health;

    const float weakness = clamp01(1 - health / (nearDeath * Player::HP));
    view_.rim->color.a = std::max(0.75f * pain_, weakness);
    for (const Ref<Sprite>& part : view_.figure)
        part->color = {1, 1 - 0.75f * pain_, 1 - 0.85f * pain_};
}
