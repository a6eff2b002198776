// Reads the files of `store.folder` into the store. The project list runs all readers at once; the play
// loader runs them one by one. They show nothing: a project opens with whatever could be read, and each file
// that could not be read is noted in `store.unread`.
#pragma once

#include "core/project/project_store.h"

namespace brackwind {

// A project is opened to be edited; an installed game is taken as it was stored, up to `game_limits`.
enum class reading { project, game };

// `known` gives the folder's name, and the title and genre for when the file is missing.
void open_project_details(project_store& store, const class_project& known);
void open_palette(project_store& store);
void open_settings(project_store& store, reading mode);
// A project's sheet is cut to size and gets the selection marker.
void open_texture(project_store& store, reading mode);
void open_models(project_store& store, reading mode);
// `create_object_type` is left at the class of the last head that was read.
void open_objects(project_store& store, reading mode, std::optional<object_class>& create_object_type);
// After the objects. A project's levels are numbered by their places.
void open_levels(project_store& store, reading mode);
void open_songs(project_store& store, reading mode);

// `stored` cut or padded to a sheet's size, with the selection marker in its last tile.
texture marked_sheet(const image& stored);

}  // namespace brackwind
