/*
 * Fills the About cell from top to bottom: logo, version, story rows, store button and a plea for
 * a rating. Every place is a fraction of the cell, so changing one height means checking what
 * stands below it. MainMenu::About goes on the cell's own object, and its storeZone also sets
 * where the store button is drawn.
 */
#include "build_settings.h"
#include "garage/home/about.h"
#include "scenes/garage/garage_scene.h"
#include "scenes/garage/themed_panel.h"

#include <fmt/core.h>

using namespace engine;

namespace scenes {
namespace {

struct Line {
    const char* icon;
    Words words;
};

constexpr auto story = std::to_array<Line>({
    {"ui/icons/flag",
     {"Прорывайтесь по дорогам пустоши сквозь банды и их боссов",
      "Fight your way down the wasteland's roads, past the gangs and their bosses"}},
    {"ui/icons/skull",
     {"Выходите из машины и отбивайте новые тачки у зомби",
      "Step out on foot and take new cars back from the zombies"}},
    {"ui/icons/paint", {"Тратьте добычу на детали, покраски и пушки", "Spend the loot on parts, paints and guns"}},
});

} // namespace

void addAboutScreen(const Layout& cell) {
    addThemedPanel(cell, {0.04f, 0.21f, 0.92f, 0.76f});
    cell.icon("garage/title/logo", {0.09f, 0.23f, 0.82f, 0.14f});
    cell.label({fmt::format("Версия {}", build::version), fmt::format("Version {}", build::version)},
               {0.1f, 0.375f, 0.8f, 0.035f}, {.color = palette::hazard});

    // The step of 0.12 against a height of 0.11 leaves a gap of 0.01. The three rows start at
    // 0.43, 0.55 and 0.67, and the last one ends at 0.78.
    Rect row{0.1f, 0.43f, 0.8f, 0.11f};
    for (const Line& line : story) {
        cell.plate(row, Plate::Well);
        cell.icon(line.icon, row.part({0.04f, 0.18f, 0.16f, 0.64f}));
        cell.label(line.words, row.part({0.24f, 0.08f, 0.72f, 0.84f}),
                   {.size = 20, .align = Align::Left, .wrap = true, .bold = false});
        row.y += 0.12f;
    }

    // Taking the zone from MainMenu::About keeps the drawn button on it, and the star follows its
    // right edge.
    constexpr Rect store = MainMenu::About::storeZone;
    cell.button({"Страница игры", "Store page"}, store, Plate::Primary, "ui/glyphs/next");
    cell.icon("ui/icons/star", {store.x + store.w + 0.01f, store.y, 0.1f, store.h});
    cell.label({"Нравится игра? Поставьте оценку!", "Enjoying the game? Give it a rating!"},
               {0.1f, 0.908f, 0.8f, 0.035f}, {.size = 18, .color = palette::dim});
    cell.object().add<MainMenu::About>();
}

} // namespace scenes
