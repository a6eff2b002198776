// The app with a new project open, and the steps that the tests of sheets and pickers share.
#pragma once

#include "support/test_app.h"

namespace brackwind {

class editing_app : public test_app {
public:
    enum class project { created, reopened };

    explicit editing_app(const scratch_folder& folder, project start = project::created,
                         app_options options = {})
        : test_app(folder, std::move(options)) {
        start == project::created ? create_project() : open_project();
    }

    // Each leads from the create-game menu to a sheet.
    object_record& edit_new(object_class kind) {
        append(store().objects, store().make_object(kind));
        return edit_object(-1);
    }
    // Cell -1 is the last one.
    object_record& edit_object(int cell) {
        tap("btn_object_manager");
        tap("object_manager_button", cell < 0 ? count("object_manager_button") - 1 : cell);
        edited_ = *state().editor_selection.current_object;
        return *state().editor_selection.current_object;
    }
    property_table& edit_settings() {
        tap("btn_game_settings_manager");
        edited_ = *store().settings;
        return store().settings->props;
    }

    int count(std::string_view name) const { return static_cast<int>(objects(name).size()); }

    // The control of a record; a label goes by its caption.
    const screen_object& row(std::string_view key) const {
        auto rows = objects();
        std::erase_if(rows, [](const screen_object* each) { return !each->name.starts_with("control_"); });
        for (int number = 0; const property_record& record : edited_->props.records()) {
            if ((record.is_label() ? record.name : record.key) == key) return *rows.at(number);
            ++number;
        }
        throw std::invalid_argument("no such record");
    }

    // Scrolls the record's row into view and taps it; `place.y` counts from the row's top edge.
    void tap_row(std::string_view key, point place = {712, 27}) {
        const screen_object& control = row(key);
        const auto of_kind = objects(control.name);
        const auto number = std::ranges::find(of_kind, &control) - of_kind.begin();
        tap(scroll_to(control.name, static_cast<int>(number)).corner() + place);
    }
    void type_into(std::string_view key, const std::string& text) {
        tap_row(key);
        answer(text);
    }

private:
    handle<data_object> edited_;
};

inline constexpr point minus_button{530, 27};
inline constexpr point plus_button{900, 27};
inline constexpr point picture_field{595, 43};
inline constexpr point clear_button{874, 40};

}  // namespace brackwind
