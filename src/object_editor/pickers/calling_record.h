// A picker's side of the call: the record that it was opened for, and the way back.
#pragma once

#include "core/state/app_state.h"
#include "platform/stage/stage.h"

namespace brackwind {

class calling_record {
public:
    calling_record(stage& stage, const app_state& app) : stage_(stage), call_(app.picker_callback_state) {}

    const property_record& record() const { return edited(); }
    const property_value& value() const { return edited().value; }
    std::optional<int> frame_slot() const { return call_.frame_slot; }

    // Both return to the calling screen.
    void pick(const property_value& value) const {
        edited().value = value;
        cancel();
    }
    void cancel() const { stage_.enter(call_.selector_caller_room); }
    action cancelling() const {
        return [*this] { cancel(); };
    }

private:
    // Nothing can delete the caller while a picker is on show.
    property_record& edited() const { return call_.caller->props.records()[call_.prop_index]; }

    stage& stage_;
    const picker_callback_state& call_;
};

}  // namespace brackwind
