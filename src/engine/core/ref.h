#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>

namespace engine {

/// The base of everything that a `Ref` can point at.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    static std::string nameOf(const std::type_info& type);

private:
    template <class>
    friend class Ref;

    [[noreturn]] static void throwEmpty(const std::type_info& type);

    /// A counter that outlives this thing, and steps on when it dies.
    std::uint32_t* generation_;
};

/// A handle that reads as empty once its target is destroyed. It owns nothing.
/// Reaching through an empty handle is an `Error`, never a wild access.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : target_(target) {
        if (target) {
            counter_ = static_cast<const Tracked*>(target)->generation_;
            generation_ = *counter_;
        }
    }

    T* get() const { return target_ && *counter_ == generation_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (!target)
            Tracked::throwEmpty(typeid(T*));
        return *target;
    }

private:
    T* target_ = nullptr;
    const std::uint32_t* counter_ = nullptr;
    std::uint32_t generation_ = 0;
};

} // namespace engine
