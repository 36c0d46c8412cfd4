/*
 * Wears a plate down as shots strike it, swaps its picture as it weakens and destroys it at zero.
 */
#include "race/enemies/enemy_block.h"

#include "race/enemies/hit_effects.h"

using namespace engine;

void enemyBlock::onFrame() {
    // The lower limit is tested first, because hp below it meets both conditions. A plate of 10
    // changes at 7 and again at 4.
    if (hp <= 0.4f * maxHp)
        look_.sost->picture = look_.deadarm2;
    else if (hp <= 0.7f * maxHp)
        look_.sost->picture = look_.deadarm1;
}

void enemyBlock::onTrigger(Object& other) {
    if (other.nameHas("Bullet")) {
        if (!other.nameHas("Gold"))
            other.destroy();
        hp -= plainBulletDamage() * (other.nameHas("Heavy") ? 2 : 1);
        showHit(look_.sparks, object(), other, 0.3f);
    } else if (other.nameHas("Rocket")) {
        other.destroy();
        hp -= 5;
        showHit(look_.sparks, object(), other, 1);
    } else if (other.nameHas("Shell")) {
        hp -= 6;
        showHit(look_.sparks, object(), other, 1);
    }
    if (hp <= 0)
        object().destroy();
}
