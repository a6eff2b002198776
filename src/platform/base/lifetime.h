// Lets a late answer find out whether whoever asked is still there.
#pragma once

#include <memory>

namespace brackwind {

using lifetime = std::weak_ptr<const void>;

// Held by the one who asks. Its lifetimes expire when it is destroyed or ended.
class life {
public:
    life() = default;
    life(const life&) = delete;
    life& operator=(const life&) = delete;
    life(life&&) = default;
    life& operator=(life&&) = default;

    brackwind::lifetime lifetime() const { return token_; }
    bool ended() const { return !token_; }
    void end() { token_.reset(); }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

}  // namespace brackwind
