/*
 * Builds small scenes, runs a few frames and reads pixels, draw counts or text boxes back. Each
 * test opens its own session, with a camera of half-height 4 on a window of 180 by 320, so the
 * view is 8 units high and 4.5 wide. The places at which pixels are read follow from those
 * numbers.
 */
#include "support/probe.h"
#include "support/session.h"

using namespace engine;

namespace {

constexpr Color red{1, 0, 0, 1};
constexpr Color green{0, 1, 0, 1};

Session sceneWithCamera(float roll = 0) {
    return Session::of([=] { create("camera").add<Camera>(4, roll); }, {.size = {180, 320}});
}

TEST(Drawing, SpritesFollowTheirOrderAndARolledCamera) {
    Session game = sceneWithCamera(-90);
    create("top", {2, 0}).setOrder(1).add<Sprite>(Picture::solid(), Vec2{1, 1}, red);
    create("under", {2, 1}).add<Sprite>(Picture::solid(), Vec2{1, 3}, green);
    EXPECT_EQ(game->runtime().colorAt({0.5f, 0.25f}), colors::black) << "nothing is drawn before it starts";
    game->frames(1);
    // The camera's up is now world +x, so a point at x = 2 lies 2 / 8 above the middle, at 0.25
    // from the top. Both sprites cover it, and the higher order wins although that one was made
    // first.
    EXPECT_EQ(game->runtime().colorAt({0.5f, 0.25f}), red);
    // This is (0.5 - 0.2) * 4.5 = 1.35 units left of the middle, which is world y = 1.35: past the
    // red edge at 0.5, but within the green, which ends at 2.5.
    EXPECT_EQ(game->runtime().colorAt({0.2f, 0.25f}), green);
    // screenToWorld counts y upwards while colorAt counts it down, hence 0.75 for the same point.
    EXPECT_LT(distance(Camera::current()->screenToWorld({0.5f, 0.75f}), {2, 0}), 1e-5);
}

TEST(Drawing, AShownAgainSpriteKeepsItsPlaceAmongItsEquals) {
    Session game = sceneWithCamera();
    Object& first = create("first");
    first.add<Sprite>(Picture::solid(), Vec2{1, 1}, red);
    create("second").add<Sprite>(Picture::solid(), Vec2{1, 1}, green);
    game->frames(1);
    first.hide();
    game->frames(1);
    first.show();
    game->frames(1);
    // If showing put a sprite at the end of the order, the first would now cover the second in
    // red.
    EXPECT_EQ(game->runtime().colorAt({0.5f, 0.5f}), green) << "the one made later is drawn over";
}

TEST(Drawing, ABranchOutOfViewIsLeftUndrawnTillTheCameraComes) {
    Session game = sceneWithCamera();
    Object& far = create("far", {20, 0});
    far.add<InView>(Vec2{1, 1});
    far.addChild("sprite").add<Sprite>(Picture::solid(), Vec2{1, 1}, red);
    Object& moved = create("moved");
    moved.add<Sprite>(Picture::solid(), Vec2{0.5f, 0.5f}, green);
    const auto quadsDrawn = [&] {
        game->frames(1);
        game->runtime().colorAt({});
        return game->runtime().drawStats().quads;
    };
    EXPECT_EQ(quadsDrawn(), 1);

    moved.setParent(&far);
    EXPECT_EQ(quadsDrawn(), 0) << "what joins the branch is left undrawn with it";

    // The view now ends at 18 + 2.25 = 20.25, and the branch's box begins at 19.5.
    Camera::current()->object().setPosition({18, 0});
    EXPECT_EQ(quadsDrawn(), 1) << "in view, though only just";
    EXPECT_EQ(game->runtime().colorAt({0.9f, 0.5f}), red);
}

TEST(Drawing, OverlayImagesFillAndGuiImagesAreDrawnOnce) {
    Session game = sceneWithCamera();
    auto& pie = create("pie").add<OverlayImage>(Picture::solid(), Rect{0, 0, 1, 0.5f}, red);
    pie.fill = OverlayImage::Fill::Clockwise;
    // 0.3 of a turn is 108 degrees from the top, so the upper right is painted and the upper left
    // is not.
    pie.fillAmount = 0.3f;
    create("veil").add<Probe>().gui = [] {
        gui::setColor(green.withAlpha(0.5f));
        gui::image({0, 0.5f, 1, 0.5f}, Picture::solid());
    };
    game->frames(1);
    EXPECT_EQ(game->runtime().colorAt({0.8f, 0.1f}), red);
    EXPECT_EQ(game->runtime().colorAt({0.2f, 0.1f}), colors::black);
    // Half-clear green over black gives 0.5; a second drawing would bring it to 0.75.
    EXPECT_NEAR(game->runtime().colorAt({0.3f, 0.8f}).g, 0.5, 0.02);
}

TEST(Drawing, SpritesAreBatchedAndUnchangedTextIsRasterisedOnce) {
    Session game = sceneWithCamera();
    for (int n = 0; n < 500; ++n)
        create("sprite", {0, static_cast<float>(n) / 200}).add<Sprite>("icon", Vec2{0.2f, 0.2f});
    auto& label = create("label").add<WorldText>("Склад", 0.5f);
    for (int n = 0; n < 3; ++n) {
        label.text = "Склад";
        game->frames(1);
        game->runtime().colorAt({});
    }
    const DrawStats stats = game->runtime().drawStats();
    // Five hundred icons and the label, counted for one frame though three were drawn.
    EXPECT_EQ(stats.quads, 501);
    EXPECT_EQ(stats.batches, 2);
    EXPECT_EQ(stats.linesRasterised, 1);
}

TEST(Drawing, AQuadJoinsAnEarlierRunOfItsPictureOnlyPastWhatItLeavesUncovered) {
    struct Case {
        const char* what;
        float redAt;
        Blend redBlend;
        int batches;
    };
    const Case cases[] = {
        {"past the icon, which it does not touch", 1.3f, Blend::Normal, 2},
        {"over the green, which is in its own run", -1.3f, Blend::Normal, 2},
        {"over the icon, which it must stay above", 0.3f, Blend::Normal, 3},
        {"past the icon, but as light", 1.3f, Blend::Additive, 3},
    };
    // Red can join the green's run only if the icon, drawn in between, does not lie under it. The
    // icon spans -0.5 to 0.5: red at 1.3 starts at 0.8 and is clear, while red at 0.3 starts at
    // -0.2 and has to open a third batch. So does another blend, wherever it lies.
    for (const auto& [what, redAt, redBlend, batches] : cases) {
        SCOPED_TRACE(what);
        Session game = sceneWithCamera();
        create("green", {-1.2f, 0}).add<Sprite>(Picture::solid(), Vec2{1, 1}, green);
        create("icon").add<Sprite>("icon", Vec2{1, 1});
        create("red", {redAt, 0}).add<Sprite>(Picture::solid(), Vec2{1, 1}, red).blend = redBlend;
        game->frames(1);
        // The screen is 4.5 wide; this is in the red square, over the icon's opaque middle where they overlap.
        EXPECT_EQ(game->runtime().colorAt({(redAt - 0.2f + 2.25f) / 4.5f, 0.5f}), red);
        EXPECT_EQ(game->runtime().drawStats().batches, batches);
    }
}

TEST(Drawing, TextWrapsAlignsAndShrinksIntoItsBox) {
    Session game = sceneWithCamera();
    constexpr Rect area{0.1f, 0.1f, 0.5f, 0.2f};
    auto& text = create("text").add<OverlayText>(area, "Да");
    text.fontSize = 14;
    text.align = Align::Right;
    const Rect word = text.drawnBox().value();
    // The area's right edge is 0.1 + 0.5 = 0.6.
    EXPECT_NEAR(word.x + word.w, 0.6, 1e-4);

    text.text = "Очень редкие аккумуляторные батарейки, которые можно обменять на бензин";
    const Rect block = text.drawnBox().value();
    EXPECT_GT(block.h, 2 * word.h);
    EXPECT_LT(text.shrinkage(), 1);
    EXPECT_LE(block.h, area.h + 1e-4);
    EXPECT_LE(block.w, area.w + 1e-4);
}

TEST(Drawing, AMissingAssetIsNamed) {
    Session game = sceneWithCamera();
    try {
        Picture{"no/such"};
        // Reached only if nothing was thrown.
        FAIL();
    } catch (const Error& error) {
        EXPECT_NE(std::string_view(error.what()).find("no/such"), std::string_view::npos);
    }
}

} // namespace
