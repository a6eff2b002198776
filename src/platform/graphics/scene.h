// Drawing in perspective, without lighting. The view shows the world as the map does, not mirrored.
#pragma once

#include <array>

#include "platform/graphics/mesh.h"
#include "platform/graphics/painter.h"

namespace brackwind {

// Up is +z.
struct camera {
    point3 eye;
    point3 target;
    float field_of_view = 60;  // degrees, from the top edge to the bottom one
    float near_plane = 0.1f;
    float far_plane = 16000;
};

struct mesh_options {
    float turn = 0;  // the direction in which the mesh's own +x points: 0 along +x, 90 along -y
    point3 offset;
    bool alpha_test = true;  // texels of less than half alpha are not drawn and hide nothing
    bool depth_test = true;
    float opacity = 1;
    // Leaves out the pieces and quads that lie wholly outside the view, or wholly behind opaque quads drawn
    // before them or among them. The picture is the same without; only comparisons of pictures and of costs
    // turn it off.
    bool cull = true;
};

class scene {
public:
    // Shows what `view` sees in `port`, a part of the painter's space. Nothing drawn earlier hides anything.
    scene(painter& paint, rect port, const camera& view);

    void draw(const mesh& shape, const texture& picture, const mesh_options& options = {});
    // For quads that are gathered anew in every frame.
    void draw(const quad_list& quads, const texture& picture, const mesh_options& options = {});

private:
    renderer& target_;
    point3 eye_;
    std::array<float, 16> projection_{};
};

}  // namespace brackwind
