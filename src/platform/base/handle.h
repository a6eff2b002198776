// A reference that becomes empty when what it names is gone.
#pragma once

#include "platform/base/lifetime.h"

namespace brackwind {

// Base of everything that a handle can name.
class mortal {
public:
    mortal() = default;
    mortal(const mortal&) = delete;
    mortal& operator=(const mortal&) = delete;

    brackwind::lifetime lifetime() const { return life_.lifetime(); }

protected:
    ~mortal() = default;
    void end_life() { life_.end(); }
    bool life_ended() const { return life_.ended(); }

private:
    life life_;
};

template <class target>
class handle {
public:
    handle() = default;
    handle(target& named) : handle(&named) {}
    handle(target* named) : named_(named), lifetime_(named ? named->lifetime() : lifetime()) {}

    target* get() const { return lifetime_.expired() ? nullptr : named_; }
    explicit operator bool() const { return get() != nullptr; }
    target& operator*() const { return *get(); }
    target* operator->() const { return get(); }
    bool is(const target& other) const { return get() == &other; }

private:
    target* named_ = nullptr;
    lifetime lifetime_;
};

}  // namespace brackwind
