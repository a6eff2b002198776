// A dialog that takes the whole screen. While it is open, nothing beneath it acts or is drawn.
#pragma once

#include "core/ui/button.h"

namespace brackwind {

class sed_dialog : public screen_object {
public:
    sed_dialog(brackwind::stage& stage, std::string name);

    void draw(painter& paint) const override;

protected:
    // Where a button of the dialog's bottom row stands.
    static constexpr rect button_at(point corner) { return {corner.x, corner.y, 146, 56}; }
    static button_look ok_look() { return {"OK", icon::check, button_style::primary}; }
    static button_look cancel_look() { return {"Cancel", icon::close, button_style::quiet}; }

    // An item lies over the dialog and ends with it.
    template <class object_type, class... argument_types>
    object_type& add(argument_types&&... arguments) {
        object_type& item = stage().add<object_type>(std::forward<argument_types>(arguments)...);
        item.depth = depth;
        items_.emplace_back(item);
        return item;
    }

    // Lets the objects that the dialog had stopped act again.
    void wake_screen();
    void close();

private:
    std::vector<handle<screen_object>> items_;
    std::vector<handle<screen_object>> stopped_;
};

}  // namespace brackwind
