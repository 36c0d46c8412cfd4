/*
 * Keeps the profile's fields and their saved keys in step. Changes go through store, which sets
 * the field and writes the key at once; raise adds through it and spend subtracts. raiseStored is
 * the exception, as it works on a key with no field. The named helpers supply the matching field
 * and key.
 */
#include "profile/saving.h"

#include "engine/save/prefs.h"
#include "profile/cars/cars.h"

using namespace engine;

namespace profile {
namespace {

// A price equal to the amount is accepted and leaves 0; a higher one changes neither field nor
// key.
bool spend(int& field, std::string_view key, int price) {
    if (field < price)
        return false;
    store(field, key, minus(field, price));
    return true;
}

} // namespace

int load(std::string_view key, int fallback) {
    return prefs::has(key) ? prefs::readInt(key) : fallback;
}

void store(int& field, std::string_view key, int value) {
    field = value;
    prefs::writeInt(key, value);
}

void raise(int& field, std::string_view key, int amount) {
    store(field, key, plus(field, amount));
}

void raiseStored(std::string_view key, int amount) {
    prefs::writeInt(key, plus(prefs::readInt(key), amount));
}

void addMoney(int amount) {
    raise(MainMenu::money, "money", amount);
}

void addBatteries(int amount) {
    raise(MainMenu::battery, "battery", amount);
}

bool spendMoney(int price) {
    return spend(MainMenu::money, "money", price);
}

bool spendBatteries(int price) {
    return spend(MainMenu::battery, "battery", price);
}

// Resource counts from 1, so ScrapMetal is entry 0, and both this list and the one in nameOf have
// to follow the enum's order. Writing through the reference changes memory alone, not the save.
int& amountOf(Resource resource) {
    const std::array fields{&MainMenu::ScrapMetal, &MainMenu::SteelSheets, &MainMenu::ArmoredPlates,
                            &MainMenu::CompositeArmor};
    return *fields.at(static_cast<int>(resource) - 1);
}

const char* nameOf(Resource resource) {
    constexpr std::array names{"ScrapMetal", "SteelSheets", "ArmoredPlates", "CompositeArmor"};
    return names.at(static_cast<int>(resource) - 1);
}

void addResource(Resource resource, int amount) {
    raise(amountOf(resource), nameOf(resource), amount);
}

void addResource(std::string_view name, int amount) {
    for (Resource resource : resources)
        if (name == nameOf(resource))
            addResource(resource, amount);
}

void addBoosters(int number, int amount) {
    raise(MainMenu::bonus.at(number), "bonus" + std::to_string(number), amount);
}

void addFuel(int units) {
    raise(MainMenu::petrol, "petrol", units);
}

void addExperience(int amount) {
    // With no car chosen, the amount is dropped.
    if (CarRecord* car = chosenCar())
        raise(car->exp, car->facts->expKey, amount);
}

} // namespace profile
