// How the app tells the user of something: toasts, the please-wait overlay, and the message of a failed save.
#pragma once

#include "core/storage/app_files.h"
#include "platform/stage/stage.h"

namespace brackwind {

inline constexpr const char* no_network_text = "The network does not seem to be working.";

enum class toast_kind { general, tool, rating };

// A text that fades in, stays for a time that grows with its length, and fades out, whatever the screen does.
//
// It stands in the bottom band unless that would hide a control or a text that is kept in view; then it rises
// to the lowest place where it hides none, or, on a screen with no such place, to the lowest that hides the
// least. The entries of a list do not count, since the list moves them from under it; nor does a panel that
// holds controls, whose controls count instead; nor what lies at the depth of a backdrop, such as the grid of
// a level or the view of a model.
class toast : public screen_object {
public:
    toast(brackwind::stage& stage, toast_kind kind, std::string text);

    void step() override;
    void draw_overlay(painter& paint) const override;

    // Where it is drawn, in the space of its kind.
    rect plate() const { return plate_; }

    const toast_kind kind;
    const std::string text;
    double alpha = 0;

private:
    std::string lines_;
    rect home_;  // in the bottom band
    rect plate_;
    bool showing_ = true;
};

// Each replaces the toast of its kind. General and tool toasts show only while icon help is on.
void show_toast(stage& stage, const app_settings& settings, std::string text);
void show_tool_toast(stage& stage, const app_settings& settings, std::string text);
void show_rate_toast(stage& stage, std::string text);

// At most one is on show, and it ends with its screen.
class please_wait_overlay : public screen_object {
public:
    explicit please_wait_overlay(brackwind::stage& stage);

    void end_step() override { ++frames_; }
    void draw_overlay(painter& paint) const override;

private:
    int frames_ = 0;
};

void please_wait(stage& stage, bool shown);

// Shows "Could not save" with the file's name when the outcome is a failure. True when it is none.
bool report(stage& stage, const outcome& saved);

}  // namespace brackwind
