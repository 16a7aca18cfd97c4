#pragma once

#include "platform/base/Object.h"

namespace velquo {

/// Something that can be put out of use. Destroying is a state: the memory goes with the last owner.
class KxIDestroyable {
public:
    virtual ~KxIDestroyable() = default;
    virtual void destroy() = 0;
    virtual bool destroyed() const = 0;
};

/// Something that can drop all of its listeners at once.
class KxIEventListener {
public:
    virtual ~KxIEventListener() = default;
    virtual void removeEventListeners() = 0;
};

/// Something that holds pixel data and can free it.
class KxIDisposable {
public:
    virtual ~KxIDisposable() = default;
    virtual void dispose() = 0;
};

/// A destroyable object outside the display tree.
class KxObject : public Object, public KxIDestroyable {
public:
    void destroy() override { destroyed_ = true; }
    bool destroyed() const override { return destroyed_; }

private:
    bool destroyed_ = false;
};

} // namespace velquo
