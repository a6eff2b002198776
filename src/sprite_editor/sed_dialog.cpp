#include "sprite_editor/sed_dialog.h"

#include "core/ui/depths.h"

namespace brackwind {

// Only what is active now is woken later, so that one dialog can open over another.
sed_dialog::sed_dialog(brackwind::stage& stage, std::string name)
    : screen_object(stage, std::move(name), design_space, depth_of::modal) {
    for (screen_object* object : stage.all()) {
        if (object->active) stopped_.emplace_back(object);
    }
    stage.deactivate_all_but(*this);
}

void sed_dialog::draw(painter& paint) const {
    paint.clear(theme::ink);
}

void sed_dialog::wake_screen() {
    for (const auto& object : stopped_) {
        if (object) object->active = true;
    }
}

void sed_dialog::close() {
    wake_screen();
    for (const auto& item : items_) {
        if (item) item->remove();
    }
    remove();
}

}  // namespace brackwind
