// A 3D model: textured blocks and a collision box, in level units.
#pragma once

#include "core/project/records.h"

namespace brackwind {

// The footprint's centre is (cx, cy), the bottom lies at cz; cw runs along x, cl along y.
struct block_shape {
    double cx = 0, cy = 0, cz = 0;
    double cw = 8, cl = 8, ch = 8;
    int ct = -1;  // its tile
};

struct class_component : mortal, block_shape {
    explicit class_component(uid id) : UID(std::move(id)), name(UID.text()) {}

    uid UID;
    std::string name;  // only export files hold it
    bool selected = false;
};

struct model_shape {
    double cx = 0, cy = 0, cz = 0, cs = 1;  // carried by the files; nothing else reads them
    double cw = 32, cl = 32, ch = 16;       // the collision box, centred on the model's place
    double rot = 0;                         // degrees, clockwise on the map
    bool cmod = false;                      // the box was set by hand and is not fitted to the blocks
};

struct class_model : mortal, model_shape {
    explicit class_model(uid id) : UID(std::move(id)), name(UID.text()) {}

    uid UID;
    std::string name;
    record_list<class_component> components;
};

}  // namespace brackwind
