/*
 * Lays out one row per record of a data object in a scrolling list, taking height and behaviour
 * from a table of control kinds. Rows of folded groups are built as well, but they are parked
 * above the screen and take no room in the column. The layout is worked out once, so folding a
 * group needs the screen to be built again, after which the scroll position comes back from the
 * caller's memory.
 */
#include "object_editor/sheet/property_sheet.h"

#include <algorithm>

#include "core/ui/depths.h"
#include "core/ui/list_looks.h"
#include "core/ui/picture.h"
#include "object_editor/sheet/picker_controls.h"
#include "object_editor/sheet/value_controls.h"

namespace brackwind {
namespace {

constexpr float row_gap = 10;
// Where the controls of folded groups wait. Scrolling only moves them further up.
constexpr float parked_top = -500;

struct control_kind {
    control number;
    const char* name;
    float height;
    void (*equip)(property_control&);
};

using enum control;
constexpr control_kind control_kinds[] = {
    {control_label, "control_label", 55, equip_label},
    {control_info_1, "control_info_1", 55, equip_info},
    {control_info_2, "control_info_2", 100, equip_info},
    {control_sprite, "control_sprite", 86, equip_sprite},
    {control_image, "control_image", 86, equip_image},
    {control_sprite_anim, "control_sprite_anim", 100, equip_frame_list},
    {control_integer, "control_integer", 55, equip_number},
    {control_door, "control_door", 55, equip_list},
    {control_weapon, "control_weapon", 55, equip_list},
    {control_title_effect, "control_title_effect", 55, equip_list},
    {control_torch, "control_torch", 55, equip_list},
    {control_model_size, "control_model_size", 55, equip_list},
    {control_model_direction, "control_model_direction", 55, equip_list},
    {control_design_distance, "control_design_distance", 55, equip_list},
    {control_bullet_range, "control_bullet_range", 55, equip_list},
    {control_bullet_frequency, "control_bullet_frequency", 55, equip_list},
    {control_explosion_range, "control_explosion_range", 55, equip_list},
    {control_string, "control_string", 55, equip_text},
    {control_model, "control_model", 55, equip_model},
    {control_checkbox, "control_checkbox", 55, equip_checkbox},
    {control_color, "control_color", 55, equip_color},
    {control_sound, "control_sound", 55, equip_sound},
    {control_font, "control_font", 55, equip_font},
    {control_song, "control_song", 55, equip_song},
};

// Each control that a record can have must have its entry in the table, as the search result is
// dereferenced at once.
const control_kind& kind_of(const property_record& record) {
    return *std::ranges::find(control_kinds, record.control, &control_kind::number);
}

// A label stays when its group is folded, or there would be nothing to tap to unfold it.
bool is_shown(const property_record& record, const label_groups& groups) {
    return record.in_sheet && (record.is_label() || groups.is_unfolded(record.label_id));
}

// A label row has the header's colour, and would run into it as it scrolls under.
void draw_header_edge(painter& paint) {
    paint.fill_rect({0, theme::header_height, design_space.w, 3}, theme::ink);
}

}  // namespace

void add_property_sheet(stage& stage, app_state& app, std::string name, data_object& edited,
                        float& scroll_memory) {
    auto& list = stage.add<drag_list>(std::move(name), app.touch_state, 0);
    float content_height = 0;
    for (int prop_index = 0; const property_record& record : edited.props.records()) {
        const control_kind& kind = kind_of(record);
        const bool shown = is_shown(record, app.project_store.labels);
        // With shown rows of heights 55, 86 and 55, the tops lie 0, 65 and 161 below `list_top`; a
        // hidden row between them changes nothing.
        const rect row{0, shown ? list_top + content_height : parked_top, design_space.w, kind.height};
        // `prop_index` counts hidden records too, because the row uses it as its index into all
        // records.
        kind.equip(list.add<property_control>(kind.name, row, app, edited, prop_index++));
        if (shown) content_height += kind.height + row_gap;
    }
    // The content's height is complete only after the loop. For a list 900 high with 1500 of
    // content the lowest offset is -600.
    list.set_lowest_offset(list_height - content_height);
    // The list keeps the address, so the caller's float must outlive it.
    list.options.memory = &scroll_memory;
    list.scroll_to(scroll_memory);
    stage.add<picture>("header_edge", draw_header_edge, depth_of::header);
}

}  // namespace brackwind
