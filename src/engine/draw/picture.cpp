/*
 * Turns picture names into small ids and keeps the name and pixel size for each id. `idOf` looks a
 * name up among the assets, and the constructor fills in the facts when an id is first used. The
 * solid picture has no file and takes the slot after the last asset. `preloadPictures` expands a
 * folder into handles that wait in the stage's list.
 */
#include "engine/draw/picture.h"

#include "engine/core/assets.h"
#include "engine/draw/stage.h"

#include <array>
#include <fstream>
#include <map>

namespace engine {

namespace {

constexpr std::string_view prefix = "art/";
constexpr std::string_view ending = ".png";

struct Facts {
    std::string name;
    Vec2 pixels;
};

std::vector<Facts>& facts() {
    // One slot for each asset and one for the solid picture. The vector never grows, so references
    // returned by `name` stay valid.
    static std::vector<Facts> known(assets::list().size() + 1);
    return known;
}

/// The one picture that is no file comes after all that are.
int solidId() {
    return static_cast<int>(assets::list().size());
}

/// A PNG file gives its size at a fixed place near its start, so a game without a window never decodes one.
Vec2 readSize(const std::filesystem::path& file) {
    std::array<unsigned char, 24> header{};
    if (!std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(header.data()), header.size()))
        throw Error("cannot read the picture " + file.string());
    // PNG stores width and height as four bytes, highest first. Only the lower two are read, which
    // covers sizes up to 65535.
    const auto number = [&](std::size_t at) { return static_cast<float>(header[at + 2] << 8 | header[at + 3]); };
    return {number(16), number(20)};
}

std::optional<int> idOf(std::string_view name) {
    // A scene names the same few pictures thousands of times.
    static std::map<std::string, std::optional<int>, std::less<>> known;
    if (const auto found = known.find(name); found != known.end())
        return found->second;
    // A failed lookup is remembered too, as an empty value.
    return known[std::string(name)] = assets::indexOf(std::string(prefix).append(name).append(ending));
}

} // namespace

Picture::Picture(std::string_view name) {
    const std::optional<int> id = idOf(name);
    if (!id)
        throw Error("missing asset: there is no picture \"" + std::string(name) + '"');
    id_ = *id;
    // An empty name marks a slot that is not filled yet, so each file's header is read once,
    // however many handles are made.
    if (Facts& own = facts()[static_cast<std::size_t>(id_)]; own.name.empty())
        own = {std::string(name), readSize(assets::file(id_))};
}

Picture Picture::solid() {
    Picture picture;
    picture.id_ = solidId();
    facts().back() = {"solid", {4, 4}};
    return picture;
}

bool Picture::isSolid() const {
    return id_ == solidId();
}

const std::string& Picture::name() const {
    return facts()[static_cast<std::size_t>(id_)].name;
}

Vec2 Picture::pixels() const {
    return facts()[static_cast<std::size_t>(id_)].pixels;
}

void preloadPictures(std::string_view pictureOrFolder) {
    std::vector<Picture>& wanted = Stage::get().preloads;
    const std::size_t before = wanted.size();
    // The closing slash keeps "ui/icons" from matching a folder "ui/icons2".
    const std::string folder = std::string(prefix).append(pictureOrFolder) + '/';
    for (const std::string_view path : assets::list())
        if (path.starts_with(folder))
            wanted.emplace_back(path.substr(prefix.size(), path.size() - prefix.size() - ending.size()));
    // A name that matches no folder must be a picture, and the constructor throws if it is not. A
    // name that is both adds the picture as well as the folder.
    if (wanted.size() == before || idOf(pictureOrFolder))
        wanted.emplace_back(pictureOrFolder);
}

} // namespace engine
