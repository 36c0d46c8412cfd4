#include "engine/render/survey.h"

#include "engine/draw/canvas.h"
#include "engine/draw/stage.h"
#include "engine/input/gui_state.h"

#include <algorithm>
#include <set>

namespace engine {

namespace {

/// A hidden picture with more pixels than this waits until it is shown, unless its scene asks for it.
constexpr float largestHidden = 256 * 256;

/// A canvas that only notes which pictures are used.
class Survey : public Canvas {
public:
    void visit(const Drawable& drawable) {
        live_ = drawable.live();
        drawable.draw(*this);
    }

    std::vector<Picture> onScreen;
    std::vector<Picture> elsewhere;
    std::vector<Picture> hidden;

private:
    const Affine& view() const override { return view_; }
    bool select(Picture picture, Blend) override {
        selected_ = picture;
        if (live_)
            elsewhere.push_back(picture);
        else if (picture.pixels().x * picture.pixels().y <= largestHidden)
            hidden.push_back(picture);
        return live_ && picture;
    }
    void quad(const std::array<Corner, 4>& corners) override {
        if (boundsOf(corners).overlaps(screen_))
            onScreen.push_back(selected_);
    }
    void text(const std::string&, bool, const Affine&, Bounds, Color) override {}
    bool drawsText() const override { return false; }

    Affine view_ = worldToPixels();
    Bounds screen_{{}, screenPixels()};
    Picture selected_;
    bool live_ = false;
};

} // namespace

ScenePictures picturesOfScene() {
    const Stage& stage = Stage::get();
    Survey survey;
    for (const Drawable* drawable : stage.drawables())
        survey.visit(*drawable);
    for (const GuiState::Drawing& drawing : GuiState::get().drawings())
        survey.onScreen.push_back(drawing.picture);
    // The renderer paints the background and the buttons' plates with it on every frame.
    survey.onScreen.push_back(Picture::solid());
    // The large ones go first, so that no thread is left with one at the end.
    std::ranges::stable_sort(survey.onScreen, std::greater(), [](Picture p) { return p.pixels().x * p.pixels().y; });

    ScenePictures pictures;
    std::set<int> listed{Picture().id()};
    const auto list = [&](const std::vector<Picture>& group) {
        for (const Picture picture : group)
            if (listed.insert(picture.id()).second)
                pictures.all.push_back(picture);
    };
    list(survey.onScreen);
    pictures.onScreen = pictures.all;
    for (const std::vector<Picture>& group : {survey.elsewhere, survey.hidden, stage.preloads})
        list(group);
    return pictures;
}

} // namespace engine
