/*
 * Turns one line of text into calls on the driver, and the outcome into one line of JSON. The line
 * is split into a name and words, and the name is looked up in two tables: a question is answered
 * by its report, while an action is run and then answered with the state it led to. Faults in the
 * line are thrown as `BadCommand`, which `runCommand` turns into an error answer; other exceptions
 * pass through to the caller.
 */
#include "playtest/commands.h"

#include "engine/core/error.h"
#include "playtest/autoplay/autoplay.h"
#include "playtest/reports.h"

#include <charconv>
#include <sstream>

using namespace engine;

namespace playtest {

namespace {

using report::Json;

struct BadCommand : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words after a command's name. Reading one that is missing or malformed is a `BadCommand`.
class Words {
public:
    explicit Words(const std::string& line) {
        std::istringstream stream(line);
        stream >> name;
        for (std::string word; stream >> word;)
            words_.push_back(word);
    }

    // The readers below index `words_` without a check of their own, so `carryOut` calls this
    // before an action runs.
    void expect(std::size_t count, std::string_view usage) const {
        if (words_.size() != count)
            throw BadCommand("usage: " + name + ' ' + std::string(usage));
    }

    template <class Number>
    Number number(std::size_t index, Number least, Number most) const {
        const std::string& word = words_[index];
        Number value{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word must be used up, so "12x" is bad, and so is "1.5" where an int is read.
        // The range test is written as a negation so that "nan", which compares false with
        // everything, is refused too.
        if (error != std::errc() || end != word.data() + word.size() || !(value >= least && value <= most))
            throw BadCommand("bad number \"" + word + '"');
        return value;
    }
    double seconds() const { return number(0, 0.0, 1e6); }
    // The upper limit keeps these ids below `gestureFinger`, the driver's own finger for taps and
    // swipes.
    int finger() const { return number(0, 0, 999'999); }
    Vec2 point(std::size_t index) const { return {number(index, 0.f, 1.f), number(index + 1, 0.f, 1.f)}; }

    /// The place of the word among the choices.
    int choice(std::size_t index, std::initializer_list<std::string_view> choices) const {
        const auto* found = std::ranges::find(choices, words_[index]);
        if (found == choices.end())
            throw BadCommand("bad word \"" + words_[index] + '"');
        // The order of the choices carries the meaning: callers compare this with 1 or cast it to
        // an enum.
        return static_cast<int>(found - choices.begin());
    }

    /// The first `count` words as one, for names with spaces in them.
    std::string joined(std::size_t count) const {
        std::string text;
        for (std::size_t n = 0; n < count; ++n)
            text += (n > 0 ? " " : "") + words_[n];
        return text;
    }
    std::size_t size() const { return words_.size(); }

    std::string name;

private:
    std::vector<std::string> words_;
};

// `down` is the state the finger must already be in. The check runs while the arguments of the
// controls call are worked out, so a wrong id or point throws before any finger changes.
int fingerThatIs(bool down, Driver& driver, const Words& words) {
    const int id = words.finger();
    if (driver.controls().fingerIsDown(id) != down)
        throw BadCommand("finger " + std::to_string(id) + (down ? " is not down" : " is already down"));
    return id;
}

void setKey(Driver& driver, const Words& words) {
    // The last word is the state and all before it the name: `key A B down` gives "A B".
    const std::string name = words.joined(words.size() - 1);
    const std::optional<Key> key = keyNamed(name);
    if (!key)
        throw BadCommand("unknown key \"" + name + '"');
    driver.controls().setKey(*key, words.choice(words.size() - 1, {"up", "down"}) == 1);
}

/// For the actions whose failure is the command's fault, and not the game's.
void orBadCommand(const std::function<void()>& action) {
    // An `Error` let through here would leave `runCommand` and end the program's loop; as a
    // `BadCommand` it is only an answer.
    try {
        action();
    } catch (const Error& error) {
        throw BadCommand(error.what());
    }
}

struct Action {
    std::string_view name;
    std::string_view usage;
    // The exact count, or the least count when `spaced`.
    std::size_t words;
    /// The first word may have spaces in it.
    bool spaced;
    void (*run)(Driver&, const Words&);
};

constexpr auto actions = std::to_array<Action>({
    {"frames", "N", 1, false, [](Driver& d, const Words& w) { d.frames(w.number(0, 0, 1'000'000'000)); }},
    {"wait", "SECONDS", 1, false, [](Driver& d, const Words& w) { d.wait(w.seconds()); }},
    {"tap", "X Y", 2, false, [](Driver& d, const Words& w) { d.tap(w.point(0)); }},
    {"swipe", "left|right|up|down", 1, false,
     [](Driver& d, const Words& w) {
         // The words stand in the order of the `Swipe` enumerators.
         d.swipe(static_cast<Swipe>(w.choice(0, {"left", "right", "up", "down"})));
     }},
    {"down", "ID X Y", 3, false,
     [](Driver& d, const Words& w) { d.controls().fingerDown(fingerThatIs(false, d, w), w.point(1)); }},
    {"move", "ID X Y", 3, false,
     [](Driver& d, const Words& w) { d.controls().fingerMove(fingerThatIs(true, d, w), w.point(1)); }},
    {"up", "ID", 1, false, [](Driver& d, const Words& w) { d.controls().fingerUp(fingerThatIs(true, d, w)); }},
    {"key", "NAME down|up", 2, true, setKey},
    {"clock", "2026-03-10T13:30[+02:00]", 1, false,
     [](Driver& d, const Words& w) { orBadCommand([&] { d.setClock(w.joined(1)); }); }},
    {"network", "on|off", 1, false,
     [](Driver& d, const Words& w) {
         d.setNetwork(w.choice(0, {"off", "on"}) == 1);
     }},
    {"autoplay", "SECONDS", 1, false, [](Driver& d, const Words& w) { autoplay(d, w.seconds()); }},
    {"shot", "FILE.png", 1, true,
     [](Driver& d, const Words& w) { orBadCommand([&] { d.runtime().screenshot(w.joined(w.size())); }); }},
});

struct Question {
    std::string_view name;
    Json (*answer)(Driver&);
};

constexpr auto questions = std::to_array<Question>({
    {"state", report::state},
    {"objects", report::objects},
    {"texts", report::texts},
    {"sounds", report::sounds},
    {"saved", report::saved},
});

Json carryOut(Driver& driver, const Words& words) {
    if (const auto* question = std::ranges::find(questions, words.name, &Question::name); question != questions.end()) {
        words.expect(0, "");
        return question->answer(driver);
    }
    const auto* action = std::ranges::find(actions, words.name, &Action::name);
    if (action == actions.end())
        throw BadCommand("unknown command \"" + words.name + '"');
    // A spaced action takes its count or more: for `key`, three words give max(2, 3) = 3 and pass,
    // while one word gives 2 and fails with the usage.
    words.expect(action->spaced ? std::max(action->words, words.size()) : action->words, action->usage);
    action->run(driver, words);
    return report::state(driver);
}

} // namespace

std::string runCommand(Driver& driver, const std::string& line) {
    Json answer;
    try {
        answer = carryOut(driver, Words(line));
    } catch (const BadCommand& error) {
        answer = {{"error", error.what()}};
    }
    // The indent of -1 keeps the answer on one line. Bytes that are not valid UTF-8, perhaps
    // echoed from the command, are replaced, where the default handler would throw.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace playtest
