// The look of the four dialogs, and their buttons.
#pragma once

#include "platform/stage/stage.h"

namespace brackwind {

class dialog_box : public dialog_view {
public:
    explicit dialog_box(font_library& fonts) : fonts_(fonts) {}

    void step(dialog_queue& dialogs, const finger& pointer) override;
    void draw(painter& paint, const dialog& shown) const override;

private:
    struct layout {
        std::string prompt;  // wrapped
        rect box;
        rect field;   // empty unless text is typed
        rect refuse;  // empty in a message
        rect confirm;
    };
    layout layout_of(const dialog& shown) const;
    // Where the typed text begins: further left than the field when the caret would lie beyond it.
    float text_left(const typed_line& line, rect field) const;
    float width_before(const typed_line& line, std::size_t place) const;
    void draw_field(painter& paint, const typed_line& line, rect field) const;

    font_library& fonts_;
    finger pointer_;
    int frames_ = 0;
};

}  // namespace brackwind
