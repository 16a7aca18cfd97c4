#pragma once

#include <concepts>
#include <memory>

namespace velquo {

class Object;

/// A weak link to an object. Unlike a `weak_ptr` it can be taken in the object's constructor, and also to an object
/// that lives on the stack or inside another one.
class Lifeline {
public:
    Lifeline() = default;
    explicit Lifeline(const Object& object);

    /// Null once the object is gone; otherwise keeps a shared object alive for as long as the result is held.
    [[nodiscard]] std::shared_ptr<const Object> hold() const;
    [[nodiscard]] bool alive() const { return hold() != nullptr; }

    bool operator==(const Lifeline& other) const;

private:
    std::weak_ptr<const Object*> anchor_;
};

/// The base of everything that has an identity and can own callbacks.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// The second half of `make`, for factories that prepare the object in between.
    static void finishConstruction(Object& object) { object.constructed(); }

protected:
    /// Runs right after the constructor, when virtual calls reach the most derived class and `shared(this)` works.
    virtual void constructed() {}

private:
    friend class Lifeline;
    mutable std::shared_ptr<const Object*> anchor_;
};

/// Creates a shared object and runs its `constructed` hook.
template <std::derived_from<Object> T, typename... Args>
std::shared_ptr<T> make(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    Object::finishConstruction(*object);
    return object;
}

/// A further owner of an object that `make` created.
template <typename T>
std::shared_ptr<T> shared(T* object) {
    return {object->shared_from_this(), object};
}

} // namespace velquo
