// Writes the open project into its folder. Each file is replaced atomically, and a record's files come before
// the list that names them, so a save that is cut short leaves a project that opens.
#pragma once

#include "core/project/project_store.h"
#include "platform/files/file_batch.h"

namespace brackwind {

// Each saver makes one save, whose files are flushed together. Its `write_` form only adds the files to a
// batch, so that a caller can make one save of several kinds.
outcome save_project(const project_store& store);
void write_project(const project_store& store, file_batch& batch);
// The same three lines beside the folder, where the project list finds them.
outcome save_descriptor(const project_store& store);
void write_descriptor(const project_store& store, file_batch& batch);
// The game icon follows.
outcome save_settings(const project_store& store);
void write_settings(const project_store& store, file_batch& batch);
// Leaves the file as it is while no tile is chosen for the icon.
outcome save_game_icon(const project_store& store);
void write_game_icon(const project_store& store, file_batch& batch);
outcome save_palette(const project_store& store);
void write_palette(const project_store& store, file_batch& batch);
outcome save_texture(const project_store& store);
void write_texture(const project_store& store, file_batch& batch);

outcome save_objects(const project_store& store);
void write_objects(const project_store& store, file_batch& batch);
// With the object types that the list on disk does not name yet.
outcome save_levels(const project_store& store);
void write_levels(const project_store& store, file_batch& batch);
outcome save_songs(const project_store& store);
void write_songs(const project_store& store, file_batch& batch);
outcome save_models(const project_store& store);
void write_models(const project_store& store, file_batch& batch);

// The details and every list with its records, in one save, so that the folder holds what the project does:
// a list that the opening made anew is on the disk only once it is saved.
outcome save_lists(const project_store& store);

// A record that the list on disk does not name yet, such as a clone, would not be found at the next opening:
// then every record of its kind is saved, and the list too. Otherwise only the record's own files.
outcome save_level_and_list_if_new(const project_store& store, const class_level& level);
outcome save_song_and_list_if_new(const project_store& store, const class_song& song);
// The level details file alone.
outcome save_level_details(const project_store& store, const class_level& level);

// Each ends the record, saves what is left of its kind, and only then removes the record's files, so that one
// cut short in between leaves files that the next opening lists again, and loses nothing.
// An object type takes its placed instances with it; the levels after a deleted one are numbered anew.
// A record that its caller has taken out of the list already, to end it later, has only its files removed.
outcome delete_object(project_store& store, const object_record& object);
outcome delete_level(project_store& store, const class_level& level);
outcome delete_song(project_store& store, const class_song& song);
outcome delete_model(project_store& store, const class_model& model);

}  // namespace brackwind
