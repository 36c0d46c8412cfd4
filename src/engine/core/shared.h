#pragma once

namespace engine {

namespace detail {
struct SharedCell {
    SharedCell();
    virtual ~SharedCell() = default;
    virtual void reset() = 0;
    /// Puts every shared value back to what it was declared with.
    static void resetAll();

private:
    SharedCell* next_;
};
} // namespace detail

/// Declares state that outlives scenes:
///
///     static inline float& currentHP = engine::shared(0.f);
///     inline std::string& LevelStatus = engine::shared<std::string>("игра");
///
/// It is a plain variable that starts afresh with every `Runtime`, so a test can launch the game many times.
template <class T>
T& shared(const T& initial = {}) {
    struct Cell : detail::SharedCell {
        explicit Cell(const T& start) : first(start), value(start) {}
        void reset() override { value = first; }
        T first;
        T value;
    };
    return (new Cell(initial))->value;
}

} // namespace engine
