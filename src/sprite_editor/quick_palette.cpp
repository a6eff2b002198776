#include "sprite_editor/quick_palette.h"

#include <algorithm>

#include "core/ui/swatches.h"

namespace brackwind {
namespace {

constexpr int quick_entries[2][5] = {{white_entry, 210, 180, 60, 5}, {black_entry, 113, 108, 35, 91}};

// The last row is as high as the screen leaves room for.
rect quick_swatch_area(int column, int row) {
    constexpr float side = 50;
    const float top = 400 + side * row;
    return {860 + side * column, top, side, std::min(side, design_space.h - top)};
}

// It stands on a swatch of the drawing colour, however that was chosen, and is hidden while there is none.
class sed_color_marker : public swatch_marker {
public:
    sed_color_marker(brackwind::stage& stage, const canvas_cell& drawing_color)
        : swatch_marker(stage, "sed_color_marker"), drawing_color_(drawing_color) {}

    void move_onto(const swatch& chosen) {
        // Within the swatch, since some of them lie at the screen's edge.
        marked = chosen.bounds.inset(5);
        marked_color_ = chosen.fill;
    }

    void step() override {
        if (marked && marked_color_ == drawing_color_) return;
        marked.reset();
        const auto found = std::ranges::find(swatches, drawing_color_, &swatch::fill);
        if (found != swatches.end()) move_onto(**found);
    }

    std::vector<const swatch*> swatches;

private:
    const canvas_cell& drawing_color_;
    color marked_color_;
};

}  // namespace

void add_quick_palette(stage& stage, app_state& app) {
    canvas_cell& drawing_color = app.sprite_editor_state.sprite_editor_color;
    auto& marker = stage.add<sed_color_marker>(drawing_color);
    for (int column = 0; column < std::ssize(quick_entries); ++column) {
        for (int row = 0; row < std::ssize(quick_entries[column]); ++row) {
            const color fill = app.project_store.palette[quick_entries[column][row]];
            const auto choose = [&drawing_color, &marker, fill, number = marker.swatches.size()] {
                drawing_color = fill;
                marker.move_onto(*marker.swatches[number]);
            };
            marker.swatches.push_back(
                &stage.add<swatch>("sed_palette_color", quick_swatch_area(column, row), fill, choose));
        }
    }
    marker.step();
}

}  // namespace brackwind
