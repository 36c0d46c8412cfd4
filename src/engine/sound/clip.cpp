/*
 * Turns a sound's name into an index in the asset list, and keeps by that index what is learned of
 * the clip. The constructor finds the asset, stores its name and enters it in a process-wide list
 * under a mutex, from which `awaitNamedClips` hands new entries to a waiting thread. Lengths are
 * worked out from the files on first request and kept.
 */
#include "engine/sound/clip.h"

#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/sound/ogg_file.h"

#include <condition_variable>
#include <mutex>

namespace engine {

namespace {

constexpr std::uintmax_t waveHeaderBytes = 44;
constexpr double waveBytesPerSecond = 2.0 * sampleRate;

struct Facts {
    std::string name;
    std::optional<float> seconds;
};

// Sized once and never grown, so references into it stay good. `id` is not checked against the
// list.
Facts& factsOf(int id) {
    static std::vector<Facts> known(assets::list().size());
    return known[static_cast<std::size_t>(id)];
}

/// Every clip named so far, in the order of its first naming.
struct Named {
    std::mutex mutex;
    std::condition_variable_any more;
    std::vector<int> ids;
    std::vector<bool> listed = std::vector<bool>(assets::list().size());
};

Named& named() {
    // Never destroyed: a speaker's thread may still be waiting on it when something ends the process through `exit`,
    // and destroying a condition that a thread waits on waits for that thread.
    static Named& list = *new Named;
    return list;
}

void noteNamed(int id) {
    Named& list = named();
    {
        const std::scoped_lock lock(list.mutex);
        // A clip named again is not entered twice, so a reader meets each id once.
        if (list.listed[static_cast<std::size_t>(id)])
            return;
        list.listed[static_cast<std::size_t>(id)] = true;
        list.ids.push_back(id);
    }
    // Notified after the lock is let go, so that a woken thread need not wait for it.
    list.more.notify_all();
}

} // namespace

Clip::Clip(std::string_view name) {
    const std::string stem(name);
    // The first path found wins: a .wav hides an .ogg of the same name, and "music/M1" is looked
    // for under `sounds` before "music/M1.ogg".
    for (const std::string& path : {"sounds/" + stem + ".wav", "sounds/" + stem + ".ogg", stem + ".ogg"}) {
        if (const std::optional<int> id = assets::indexOf(path)) {
            id_ = *id;
            factsOf(id_).name = stem;
            noteNamed(id_);
            return;
        }
    }
    throw Error("missing asset: there is no sound \"" + stem + '"');
}

const std::string& Clip::name() const {
    return factsOf(id_).name;
}

std::string Clip::file() const {
    return assets::file(id_);
}

bool Clip::streamed() const {
    return assets::list()[static_cast<std::size_t>(id_)].ends_with(".ogg");
}

float Clip::seconds() const {
    if (!*this)
        return 0;
    std::optional<float>& seconds = factsOf(id_).seconds;
    if (!seconds && streamed())
        seconds = static_cast<float>(OggFile(file()).seconds());
    // The header is not parsed: 44 + 2 * sampleRate bytes count as one second.
    if (!seconds)
        seconds = static_cast<float>(static_cast<double>(std::filesystem::file_size(file()) - waveHeaderBytes) /
                                     waveBytesPerSecond);
    return *seconds;
}

std::vector<int> awaitNamedClips(std::size_t& seen, const std::stop_token& stop) {
    Named& list = named();
    std::unique_lock lock(list.mutex);
    // Gives the predicate's value, so names already there are handed over even after a stop.
    if (!list.more.wait(lock, stop, [&] { return list.ids.size() > seen; }))
        return {};
    // Copied under the lock, as a later naming may move the storage. With `seen` at 2 and ids {5,
    // 9, 4}, this gives {4} and `seen` becomes 3.
    std::vector<int> fresh(list.ids.begin() + static_cast<std::ptrdiff_t>(seen), list.ids.end());
    seen = list.ids.size();
    return fresh;
}

} // namespace engine
