/*
 * Pins down the templates that objects and settings are built from: the record count of each
 * catalogue type, the sheet rows that folded label groups hide, the reading of stored "key=value"
 * lines, and the bounds of the sound and colour lookups. Records are built with a label_groups
 * that several of them share, and rows_in_sheet() asks it what is unfolded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/project/palette.h"
#include "core/project/records.h"
#include "core/project/system_tables.h"

namespace brackwind {
namespace {

const uid some_id = *uid::from("7");

int rows_in_sheet(const property_table& props, const label_groups& groups) {
    // A label counts even while its group is folded; any other row needs its group open.
    return static_cast<int>(std::ranges::count_if(props.records(), [&](const property_record& record) {
        return record.in_sheet && (record.is_label() || groups.is_unfolded(record.label_id));
    }));
}

TEST(catalogue, every_type_has_its_class_number_and_its_whole_template) {
    const std::vector<std::size_t> record_counts{167, 18, 17, 17, 16, 16, 20, 15, 17, 16, 17,
                                                 44,  41, 3,  3,  3,  3,  3,  3,  3,  3,  3,
                                                 3,   3,  3,  3,  3,  8,  8,  21, 21, 4};
    ASSERT_EQ(catalogue().size(), record_counts.size());
    label_groups groups;
    for (int place = 0; const catalogue_entry& entry : catalogue()) {
        SCOPED_TRACE(entry.type);
        // Class numbers follow the catalogue's order from 12 on. `place` moves on in the count
        // check below, so this check has to come first.
        EXPECT_EQ(get_create_object_type(entry.type), static_cast<object_class>(12 + place));
        const object_record object(entry.kind, some_id, groups);
        EXPECT_EQ(object.props.records().size(), record_counts[place++]);
        std::set<std::string> keys;
        for (const property_record& record : object.props.records())
            EXPECT_TRUE(record.is_label() || keys.insert(record.key).second) << record.key;
    }
    EXPECT_FALSE(get_create_object_type("FPS_PLAYER"));
}

TEST(label_groups, start_as_the_template_says_and_belong_to_one_record) {
    label_groups groups;
    const class_settings settings(fps_genre, groups);
    EXPECT_EQ(settings.props.records().front().label_id, 1);
    EXPECT_EQ(rows_in_sheet(settings.props, groups), 41);
    groups.toggle(settings.props.records().back().label_id);
    EXPECT_EQ(rows_in_sheet(settings.props, groups), 45);

    object_record source(object_class::class_fps_enemy, some_id, groups);
    object_record copy(object_class::class_fps_enemy, *uid::from("8"), groups);
    copy.props.copy_from(source.props);
    // Folding the source's first group takes it from 21 rows to 19 while the copy keeps 21:
    // copy_from() brings the values, the name "7" among them, but not the group ids.
    groups.toggle(source.props.records().front().label_id);
    EXPECT_EQ(copy.props.text("object_name"), "7");
    EXPECT_EQ(rows_in_sheet(source.props, groups), 19);
    EXPECT_EQ(rows_in_sheet(copy.props, groups), 21);
}

TEST(property_table, reads_stored_lines_by_the_records_text_flag) {
    label_groups groups;
    class_settings settings(fps_genre, groups);
    for (const char* line :
         {"screen_title_text=A=B", "screen_win_text=1234", "screen_gameover_text=", "controller_alpha=4.50",
          "screen_win_text_font=ARIAL", "controller_w1_x=100", "game_icon", "unknown=1", "",
          "controller_w2_x= 100", "controller_w3_x=.5", "controller_w4_x=5.", "controller_w5_x=1e2"}) {
        settings.props.set_loaded_prop(line);
    }
    // A line splits at its first '='. One without '=' or with an unknown key changes nothing. A
    // number needs digits on both sides of its point and takes no space or exponent: 4.50 reads as
    // 4.5, but " 100", ".5", "5." and "1e2" give 0.
    const std::pair<const char*, property_value> expected[] = {
        {"screen_title_text", "A=B"}, {"screen_win_text", "1234"}, {"screen_gameover_text", ""},
        {"controller_alpha", 4.5},    {"screen_win_text_font", 0}, {"controller_w1_x", 100},
        {"controller_w1_y", 30},      {"game_icon", -1},           {"unknown", "none"},
        {"controller_w2_x", 0},       {"controller_w3_x", 0},      {"controller_w4_x", 0},
        {"controller_w5_x", 0}};
    for (const auto& [key, value] : expected) EXPECT_EQ(settings.props.get_prop(key, "none"), value) << key;
    EXPECT_EQ(class_settings("rpg", groups).props.whole("controller_shoot_x"), 50);
}

TEST(system_tables, stored_numbers_never_reach_outside) {
    label_groups groups;
    object_record door(object_class::class_fps_door_0, some_id, groups);
    const system_tables tables;
    // A row past the end gives the last sound. 1e300 fits no integer type, so it has to be bounded
    // before it is converted.
    for (const auto& [row, name] :
         {std::pair{7.0, "Flelch"}, {60.0, "Guckpomph"}, {1e300, "Guckpomph"}, {-1.0, "No sound"}}) {
        door.props.set_prop("open_sound", row);
        EXPECT_EQ(tables.get_sound(door.props, "open_sound").name, name);
    }
    constexpr color_palette palette = create_color_palette();
    // The three parts weigh 1, 256 and 65536; here they are 0, 102 and 153.
    EXPECT_EQ(palette[15].value(), 256 * 102 + 65536 * 153);
    EXPECT_EQ(palette[white_entry].value(), 16777215);
    EXPECT_EQ(palette[9999].value(), 0);
}

}  // namespace
}  // namespace brackwind
