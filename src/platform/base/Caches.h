#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace velquo {

/// The caches that the program's nodes and texts share, one of each kind. The application holds them and ends them
/// before Qt's own application, since what they keep may hold fonts; a class that ends empties them.
///
/// A kind is a type with a `clear()` that says what it keeps and how much, such as a `BoundedCache` with its bound.
class Caches {
public:
    /// Those of the application that was made last. Throws `std::logic_error` when there is none.
    static Caches& current();

    Caches();
    ~Caches();
    Caches(const Caches&) = delete;
    Caches& operator=(const Caches&) = delete;

    /// The cache of that kind, made at the first request.
    template <typename Kind>
    Kind& get() {
        std::unique_ptr<Held>& held = held_[typeid(Kind)];
        if (!held)
            held = std::make_unique<HeldKind<Kind>>();
        return static_cast<HeldKind<Kind>&>(*held).cache;
    }

    /// Empties the cache of every kind.
    void clear();

private:
    struct Held {
        virtual ~Held() = default;
        virtual void clear() = 0;
    };

    template <typename Kind>
    struct HeldKind final : Held {
        Kind cache;
        void clear() override { cache.clear(); }
    };

    Caches* previous_;
    std::unordered_map<std::type_index, std::unique_ptr<Held>> held_;
};

} // namespace velquo
