/*
 * Gives every `Tracked` thing a counter that `Ref` compares with the value it saved, so a handle
 * notices when its target has died. Counters pass from dead things to new ones through a pool. The
 * type names for error messages are made here too.
 */
#include "engine/core/ref.h"

#include "engine/core/error.h"

#include <cstdlib>
#include <cxxabi.h>
#include <deque>
#include <memory>
#include <vector>

namespace engine {

namespace {

/// Counters are used again but never freed, so a handle can always read its own.
struct Counters {
    // A deque doesn't move its elements as it grows at the end, so the pointers handed out stay
    // good.
    std::deque<std::uint32_t> all;
    std::vector<std::uint32_t*> idle;
};

Counters& counters() {
    // Never deleted, so things that die during static teardown can still return their counters.
    static auto* const pool = new Counters;
    return *pool;
}

} // namespace

Tracked::Tracked() {
    Counters& pool = counters();
    if (pool.idle.empty())
        pool.idle.push_back(&pool.all.emplace_back());
    generation_ = pool.idle.back();
    pool.idle.pop_back();
}

Tracked::~Tracked() {
    // A handle that saved 4 now finds 5 and reads as empty. The next owner starts from 5, so the
    // old handle can't match it.
    ++*generation_;
    counters().idle.push_back(generation_);
}

std::string Tracked::nameOf(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

void Tracked::throwEmpty(const std::type_info& type) {
    throw Error("an empty reference was used: " + nameOf(type));
}

} // namespace engine
