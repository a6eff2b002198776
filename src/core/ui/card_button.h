// A large button of a menu: a badge, a title and a grey line under it.
#pragma once

#include <string>

#include "core/ui/button.h"

namespace brackwind {

struct card_look {
    icon symbol;
    color accent;
    std::string title;
    std::string note;
};

class card_button : public button {
public:
    card_button(brackwind::stage& stage, std::string name, rect bounds, card_look card, action on_tap)
        : button(stage, std::move(name), bounds, {}, std::move(on_tap)), card_(std::move(card)) {}

    void draw(painter& paint) const override;

private:
    card_look card_;
};

}  // namespace brackwind
