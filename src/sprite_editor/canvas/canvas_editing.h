// What one visit of the editor screen does to the canvas: the chosen tool and the press under way, the
// selection and the paste, and the one step of undo. It is handed cells; which of them show, and where, is
// the view's.
#pragma once

#include "sprite_editor/canvas/cell_mask.h"
#include "sprite_editor/canvas/tool_choice.h"

namespace brackwind {

class canvas_editing {
public:
    // The undo buffer starts as a copy of the canvas, so that undo with nothing to undo changes nothing.
    explicit canvas_editing(sprite_editor_state& state) : state(state), sprite_editor_data_undo_(canvas()) {}

    sprite_editor_state& state;
    tool_choice tools;
    // Whether the draw button is held. In pixel view the finger only aims while it is not.
    bool mouse_button_emulation = false;

    const canvas_cells& canvas() const { return state.sprite_editor_texture_data; }
    // Counts the changes of the canvas; a stroke counts once, at its release.
    int revision() const { return revision_; }

    // One step that can be undone.
    void replace_canvas(const canvas_cells& next);
    // A second undo takes the first one back.
    void undo();

    void start_selection();
    void copy_selection();
    void start_paste();
    void finish_paste();

    // A frame in which the pointer is down within the touch area, over `cell`.
    void hold(cell_place cell);
    void release();

    // From the first frame of a press within the touch area until its release.
    bool held() const { return press_.held; }
    // Whether a press has set this tool to work.
    bool at_work(sprite_tool tool) const { return press_.started && tools.is(tool); }
    cell_place touched_cell() const { return press_.current; }
    // The stroke so far, or the cells that a release would paint now.
    cell_mask pending_cells() const;

private:
    struct press {
        bool held = false;
        bool started = false;
        cell_place start;
        cell_place previous;
        cell_place current;
        cell_mask stroke;
    };

    bool may_paint() const { return mouse_button_emulation || !state.sprite_editor_pixel_view; }
    cell_mask with_symmetry(const cell_mask& cells) const;
    cell_mask dragged_shape() const;

    // Keeps the canvas as it is before a change, for the one step of undo.
    void init_undo();
    void start_change();
    void stroke(canvas_cell value);
    void fill();
    void shift(cell_place direction);

    canvas_cells sprite_editor_data_undo_;
    press press_;
    int revision_ = 0;
};

}  // namespace brackwind
