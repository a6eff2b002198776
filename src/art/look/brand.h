// Brackwind's face: the logo, and the picture behind the first screens.
#pragma once

#include "platform/graphics/scene.h"

namespace brackwind {

// The emblem and the name, `height` high and centred on `centre`.
void draw_logo(painter& paint, point centre, float height);

// A courtyard at dusk, built as a user would build it, from the "general" stock sheet.
class brand_picture {
public:
    brand_picture();
    // Fills the design space. The view sways slowly as `frame` grows.
    void draw(painter& paint, int frame) const;

private:
    texture sheet_;
    mesh courtyard_;
};

}  // namespace brackwind
