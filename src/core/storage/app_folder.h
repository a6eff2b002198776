// The app's own folder and what lies in it.
#pragma once

#include "platform/files/files.h"

namespace brackwind {

// Derives the place of each folder and file from the one stored root, by joining a fixed name to
// it. The functions only compute paths: they create nothing and do not check that anything is
// there.
struct app_folder {
    path root;

    path projects() const { return root / "Projects"; }
    path games() const { return root / "Games"; }
    path out() const { return root / "Out"; }
    path temp() const { return root / "Temp"; }
    path textures() const { return root / "Textures"; }
    path models() const { return root / "Models"; }

    path rating_id_file() const { return root / "rateid.dat"; }
    path device_record() const { return root / "device.dat"; }
    path resources_file() const { return root / "resources.ini"; }
    path settings_file() const { return root / "settings.ini"; }
};

}  // namespace brackwind
