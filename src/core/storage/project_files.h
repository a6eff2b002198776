// The names of the files in a project folder, and the lines that several formats share.
#pragma once

#include "core/project/model.h"
#include "platform/files/text_lines.h"

namespace brackwind {

namespace project_file {
inline constexpr std::string_view details = "project.dat";
inline constexpr std::string_view settings = "settings.dat";
inline constexpr std::string_view palette = "palette.dat";
inline constexpr std::string_view objects = "objects.dat";
inline constexpr std::string_view levels = "levels.dat";
inline constexpr std::string_view songs = "songs.dat";
inline constexpr std::string_view models = "models.dat";
inline constexpr std::string_view texture = "texture.png";
inline constexpr std::string_view icon = "icon.png";
}  // namespace project_file

// A record's files are named by its id and one of these.
namespace extension {
inline constexpr std::string_view descriptor = ".qxp";
inline constexpr std::string_view pack = ".pck";
inline constexpr std::string_view object = ".obj";
inline constexpr std::string_view level = ".led";
inline constexpr std::string_view instances = ".lei";
inline constexpr std::string_view song = ".sng";
inline constexpr std::string_view model = ".mod";
inline constexpr std::string_view component = ".moc";
}  // namespace extension

// A file that could not be read when its project was opened, kept beside its place once the user changed what
// it held: its name with this ending, then `-2`, `-3` and on where that is taken. It stays in the folder for
// whoever wants its bytes back, but no game is packed with it.
inline constexpr std::string_view kept_aside = ".unreadable";
bool is_kept_aside(std::string_view name);

// An icon is 32 pixels wide; one from a stranger is not decoded when it claims to be vast.
inline constexpr int most_icon_pixels = 1024 * 1024;

// Twelve lines: the id, the name, the shape, and the number of blocks.
void write_model_head(line_writer& lines, const class_model& model);
// Nine lines, from cx to cmod.
void read_model_shape(line_reader& lines, model_shape& shape);
// Seven lines, from cx to ct.
void write_block_shape(line_writer& lines, const block_shape& shape);
void read_block_shape(line_reader& lines, block_shape& shape);

// A length or place in a level, held within what floats and whole numbers can work with.
double bounded_measure(double measure);
double read_measure(line_reader& lines);

}  // namespace brackwind
