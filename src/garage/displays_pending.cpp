/*
 * Gives the garage's refresh hooks their bodies: `Activ` only calls `Petol`, and the other two do
 * nothing.
 */
#include "garage/control/controller.h"
#include "profile/fuel.h"

namespace MainMenu {
void Activ() {
    Petol();
}
void Tun() {}
void TTH() {}
} // namespace MainMenu
