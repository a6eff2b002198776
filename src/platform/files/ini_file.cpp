/*
 * Parses the whole file into memory for each call; an update sets its entries there and writes the
 * whole text back through `write_file`.
 */
#include "platform/files/ini_file.h"

// Compiled here, since the ready-made shared library brings all of ICU along.
#define SI_IMPLEMENTATION
#define SI_NO_CONVERSION
#include <SimpleIni.h>

namespace brackwind {

std::optional<std::string> read_ini(const path& file, const char* section, const char* key) {
    CSimpleIniA ini;
    ini.LoadData(read_file(file).value_or(""));
    // `value` points into `ini`, so it is copied into the returned string before `ini` goes.
    const char* value = ini.GetValue(section, key);
    if (!value) return std::nullopt;
    return value;
}

outcome update_ini(const path& file, const char* section, std::initializer_list<ini_entry> entries) {
    CSimpleIniA ini;
    ini.SetSpaces(false);
    ini.LoadData(read_file(file).value_or(""));
    for (const auto& [key, value] : entries) ini.SetValue(section, key, value.c_str());
    std::string text;
    // A failure here returns before the file is touched.
    if (ini.Save(text) < 0) return outcome::failed(file.filename());
    return write_file(file, text);
}

}  // namespace brackwind
