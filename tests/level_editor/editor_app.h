// The app with a new project, and the steps that the level editor's tests share.
#pragma once

#include "support/test_app.h"

namespace brackwind {

class editor_app : public test_app {
public:
    // Stands in the level manager.
    explicit editor_app(const scratch_folder& folder, bool draw_every_frame = false)
        : test_app(folder, {}, {.draw_every_frame = draw_every_frame}) {
        create_project();
        tap("btn_level_manager");
    }

    // From the manager into the 2D editor.
    void edit_new_level() {
        tap("btn_level_manager_create");
        tap("btn_level_properties_edit_level");
    }

    // The project's first type of that class, made where there is none.
    object_record& type_of(object_class kind) {
        for (const auto& object : store().objects) {
            if (object->kind == kind) return *object;
        }
        return append(store().objects, store().make_object(kind));
    }

    // Through the palette.
    void choose(object_class kind) {
        const int number = position_of(store().objects, type_of(kind));
        tap("led_current_object");
        tap("led_object_select_button", number);
    }

    void place(object_class kind, std::initializer_list<point> places) {
        choose(kind);
        tap("led_tool_draw");
        for (const point each : places) tap(each);
        wait(1);
    }

    std::vector<class_instance>& instances() const {
        return state().editor_selection.current_level->instances;
    }
    point place_of(int number) const {
        const class_instance& placed = instances().at(number);
        return {static_cast<float>(placed.x), static_cast<float>(placed.y)};
    }
    std::vector<int> selected() const {
        std::vector<int> numbers;
        for (int number = 0; number < std::ssize(instances()); ++number) {
            if (instances()[number].selected) numbers.push_back(number);
        }
        return numbers;
    }
};

inline constexpr point ground_layer{100, 25};
inline constexpr point middle_layer{200, 25};

}  // namespace brackwind
