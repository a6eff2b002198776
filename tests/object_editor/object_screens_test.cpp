/*
 * Walks through the manager, the create screen and the sheets of object types, and checks what
 * creating, cloning and deleting do to the store and to the files. Two tests open the project a
 * second time, so that only what was saved can pass. The others look at the cell drawn in the
 * manager, at the refusals for the player, and at a create screen on which nothing has been
 * chosen.
 */
#include "core/storage/project_savers.h"
#include "object_editor/editing_app.h"

namespace brackwind {
namespace {

using enum object_class;

TEST(object_screens, each_of_the_seventeen_types_is_created_drawn_and_found_after_a_restart) {
    // The order counts twice: a caption's position is the number of its button on the create
    // screen, and one less than its cell in the manager after the restart, where cell 0 belongs to
    // the player.
    const std::vector<std::string> captions{
        "DESIGN",         "3D MODEL",  "ENEMY",          "MONSTER",      "WEAPON",     "AMMO",
        "MEDKIT",         "KEY",       "SWITCH",         "DOOR 0",       "DOOR 90",    "DESTROYABLE 0",
        "DESTROYABLE 90", "LEVEL END", "TELEPORT START", "TELEPORT END", "COLLECTABLE"};
    scratch_folder folder;
    {
        editing_app app(folder);
        app.tap("btn_object_manager");
        EXPECT_EQ(app.count("object_manager_button"), 1);
        for (int number = 0; number < std::ssize(captions); ++number) {
            app.tap("btn_object_manager_create");
            // The last two buttons lie too low to be tapped until the list has been dragged up.
            if (number >= 15) app.drag({4, 400}, {4, 310}, 9);
            app.tap("btn_create_object", number);
            app.tap("btn_create_object_ok");
            ASSERT_EQ(app.screen(), "room_object_editor");
            app.shot();
            app.tap("btn_object_editor_back");
        }
    }
    editing_app app(folder, editing_app::project::reopened);
    app.tap("btn_object_manager");
    for (int cell = 1; const std::string& caption : captions) {
        app.tap("object_manager_button", cell++);
        EXPECT_EQ(app.state().editor_selection.current_object->object_type, caption);
        app.back();
    }
}

// The manager and the palette draw a type's tile inside the cell's rounded corner, which shows the ground.
TEST(object_screens, a_type_tile_keeps_inside_the_rounding_of_its_cell) {
    scratch_folder folder;
    editing_app app(folder);
    object_record& key = append(app.store().objects, app.store().make_object(class_fps_key));
    key.props.set_prop("main_sprite", 0);
    app.tap("btn_object_manager");
    app.wait(2);
    const rect cell = app.bounds_of("object_manager_button", 1);
    const image shot = app.shot();
    const int top = static_cast<int>(cell.y);
    const int right = static_cast<int>(cell.right());
    // Read just outside the cell, level with its top edge. The corner pixel one inside must match
    // it, while a point 8 further in on both axes must show the tile.
    const color ground = shot.at(right + 2, top);
    EXPECT_EQ(shot.at(right - 1, top), ground);
    EXPECT_NE(shot.at(right - 8, top + 8), ground);
}

TEST(object_screens, ok_creates_nothing_until_a_class_of_the_screen_is_chosen) {
    scratch_folder folder;
    editing_app app(folder);
    const std::size_t before = app.store().objects.size();
    app.tap("btn_object_manager");
    app.tap("btn_object_manager_create");
    // Neither class is offered on the create screen, yet the shared selection may still hold one
    // from elsewhere. OK must refuse it instead of creating an object of it.
    for (const object_class left_by_loading : {class_fps_player, class_fps_wall_0}) {
        app.state().editor_selection.create_object_type = left_by_loading;
        app.tap({100, 500});  // the last row, still too low to act
        app.tap("btn_create_object_ok");
        EXPECT_THAT(app.toasts(), testing::ElementsAre("Please select a type to create."));
        EXPECT_EQ(app.store().objects.size(), before);
    }
}

TEST(object_screens, the_player_can_be_neither_deleted_nor_cloned) {
    scratch_folder folder;
    editing_app app(folder);
    app.edit_object(0);
    app.tap("btn_object_editor_delete");
    EXPECT_EQ(app.dialog_text(), "This object cannot be deleted.");
    app.yes();
    app.tap("btn_object_editor_clone");
    EXPECT_EQ(app.dialog_text(), "This object cannot be duplicated.");
    app.yes();
    app.back();
    EXPECT_EQ(app.count("object_manager_button"), 1);
}

TEST(object_screens, a_deleted_type_leaves_every_level_in_which_it_was_placed) {
    scratch_folder folder;
    {
        editing_app app(folder);
        project_store& store = app.store();
        object_record& enemy = app.edit_new(class_fps_enemy);
        for (int level = 0; level < 2; ++level)
            append(store.levels, store.make_level()).instances = {
                {enemy}, {enemy}, {*store.objects[0]}, {enemy}};
        // Both must be on disk before the deletion, or the later checks of the files would prove
        // nothing about it.
        ASSERT_TRUE(save_objects(store) && save_levels(store));
        // The path is built now because the reference to the enemy is no longer valid once the
        // type is deleted.
        const path file = store.folder / (enemy.UID + ".obj");
        app.state().scroll_memory.led_object_select_last_scroll = -50;

        app.tap("btn_object_editor_delete");
        app.no();
        EXPECT_TRUE(file_exists(file));
        app.tap("btn_object_editor_delete");
        app.yes();
        EXPECT_FALSE(file_exists(file));
        EXPECT_EQ(app.count("object_manager_button"), 1);
        EXPECT_FALSE(app.state().editor_selection.current_object);
        // The list has become shorter, so the remembered scroll of -50 is taken back to 0.
        EXPECT_EQ(app.state().scroll_memory.led_object_select_last_scroll, 0);
        EXPECT_THAT(file_text(store.folder / (store.levels.back()->UID + ".lei")), testing::StartsWith("1"));
    }
    editing_app app(folder, editing_app::project::reopened);
    // The two levels made above come after the four that a new project already has. Their single
    // remaining instance shows that the removal was saved and not just done in memory.
    for (const int level : {4, 5}) EXPECT_EQ(app.store().levels.at(level)->instances.size(), 1u);
}

TEST(object_screens, a_clone_follows_its_source_with_its_values_but_groups_of_its_own) {
    scratch_folder folder;
    editing_app app(folder);
    project_store& store = app.store();
    const object_record& source = app.edit_new(class_fps_medkit);
    // Stands behind the source, so that a clone put right after it can be told from one added at
    // the end of the list.
    append(store.objects, store.make_object(class_fps_key));
    app.type_into("health", "70");
    // Folds the group on the source's sheet. If the clone shared the source's label ids, its
    // health would be folded away as well, which the check of is_unfolded rules out.
    app.tap_row("ABOUT");
    app.tap("btn_object_editor_clone");
    app.yes();

    const object_record& clone = *store.objects.at(position_of(store.objects, source) + 1);
    EXPECT_EQ(clone.props.whole("health"), 70);
    EXPECT_TRUE(file_exists(store.folder / (clone.UID + ".obj")));
    EXPECT_TRUE(store.labels.is_unfolded(clone.props.find("health")->label_id));
    EXPECT_TRUE(app.state().editor_selection.current_object.is(source));
}

}  // namespace
}  // namespace brackwind
