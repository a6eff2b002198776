/*
 * Drains SDL's event queue once per call and turns it into input for the device, edits for the
 * open dialog and redraw requests for the display. The left mouse button acts as finger 0, while
 * touches are given numbered slots that they hold until they are lifted. A key press goes first to
 * the dialog, if one is open, and then to the game input as well.
 */
#include "platform/window/event_pump.h"

#include <SDL.h>

#include <algorithm>

namespace brackwind {
namespace {

// Left and right keys share a code, so the input cannot tell them apart.
constexpr std::pair<SDL_Scancode, int> named_keys[] = {
    {SDL_SCANCODE_LSHIFT, key::shift},  {SDL_SCANCODE_RSHIFT, key::shift}, {SDL_SCANCODE_LCTRL, key::control},
    {SDL_SCANCODE_RCTRL, key::control}, {SDL_SCANCODE_SPACE, key::space},  {SDL_SCANCODE_LEFT, key::left},
    {SDL_SCANCODE_UP, key::up},         {SDL_SCANCODE_RIGHT, key::right},  {SDL_SCANCODE_DOWN, key::down},
};

constexpr std::pair<SDL_Keycode, edit_key> edit_keys[] = {
    {SDLK_BACKSPACE, edit_key::backspace}, {SDLK_DELETE, edit_key::erase}, {SDLK_LEFT, edit_key::left},
    {SDLK_RIGHT, edit_key::right},         {SDLK_HOME, edit_key::home},    {SDLK_END, edit_key::end},
};

// Keys go by their place on the keyboard, so that W, A, S and D lie together in every layout.
std::optional<int> key_code(const SDL_Keysym& pressed) {
    // Escape and Android's back button are known by their meaning, not their place, so they are
    // tested before the scancode.
    if (pressed.sym == SDLK_ESCAPE || pressed.sym == SDLK_AC_BACK) return key::back;
    const SDL_Scancode place = pressed.scancode;
    // SDL numbers these letters in sequence: the place of D is 3 after A, which gives 'A' + 3 =
    // 'D'.
    if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) return 'A' + (place - SDL_SCANCODE_A);
    // SDL puts keypad 0 after 9, so it lies outside this range. Keypad 3 gives keypad_0 + 1 + 2.
    if (place >= SDL_SCANCODE_KP_1 && place <= SDL_SCANCODE_KP_9)
        return key::keypad_0 + 1 + (place - SDL_SCANCODE_KP_1);
    // Laptops have no keypad.
    if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_5)
        return key::keypad_0 + 1 + (place - SDL_SCANCODE_1);
    for (const auto& [named, code] : named_keys) {
        if (named == place) return code;
    }
    return std::nullopt;
}

// What the window shows may be gone or wrong after these, even if the picture asked for stays the same.
bool spoils_picture(const SDL_WindowEvent& happened) {
    switch (happened.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: return true;
    default: return false;
    }
}

}  // namespace

bool event_pump::pump() {
    const dialog* const shown = device_.dialogs.current();
    const bool typing = shown && shown->takes_text();
    // SDL is called only on a change. This is settled before the events are read, so a dialog that
    // opens later gets text input from the next pump.
    if (typing != static_cast<bool>(SDL_IsTextInputActive()))
        (typing ? SDL_StartTextInput : SDL_StopTextInput)();

    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        // Events still queued behind this one are left unread.
        case SDL_QUIT: return false;
        case SDL_APP_DIDENTERFOREGROUND:
        case SDL_RENDER_DEVICE_RESET: device_.note_pause(); break;
        case SDL_RENDER_TARGETS_RESET: display_.invalidate(); break;
        case SDL_WINDOWEVENT:
            if (spoils_picture(event.window)) display_.invalidate();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: take_mouse(event); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: take_touch(event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: take_key(event); break;
        case SDL_TEXTINPUT:
            // The current dialog is looked up for each event, since a key handled earlier in this
            // loop may have confirmed it.
            if (dialog* open = device_.dialogs.current(); open && open->takes_text())
                open->line.type(event.text.text);
            break;
        default: break;
        }
    }
    return true;
}

// A press on the bars beside the picture is dropped: it would reach things that lie off the screen.
void event_pump::take_mouse(const SDL_Event& event) {
    const auto place = [&](int x, int y) {
        return display_.to_design_space({static_cast<float>(x), static_cast<float>(y)});
    };
    if (event.type == SDL_MOUSEMOTION) {
        // Movement counts only while the left button is held, and a drag may run out over the
        // bars.
        if (event.motion.state & SDL_BUTTON_LMASK)
            device_.input.finger_move(0, place(event.motion.x, event.motion.y));
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        // A release is passed on wherever it happens, or a drag that ends on the bars would stay
        // down. It can therefore also follow a press that was dropped.
        if (event.type == SDL_MOUSEBUTTONUP) return device_.input.finger_up(0);
        const point pressed = place(event.button.x, event.button.y);
        if (design_space.contains(pressed)) device_.input.finger_down(0, pressed);
    }
}

void event_pump::take_touch(const SDL_Event& event) {
    // Touchpads and the like do not report places on the window.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const std::optional<std::int64_t> id = event.tfinger.fingerId;
    // A new finger looks for an empty slot, the others for the slot with their id. When all slots
    // are taken, a further finger is ignored, and so are its later moves and release, as its id
    // was never stored.
    const auto slot = std::ranges::find(touches_, event.type == SDL_FINGERDOWN ? std::nullopt : id);
    if (slot == touches_.end()) return;

    const int number = static_cast<int>(slot - touches_.begin());
    const point size = display_.window_size();
    // SDL gives touches as fractions of the window: 0.5 in a window 800 wide is 400.
    const point place = display_.to_design_space({event.tfinger.x * size.x, event.tfinger.y * size.y});
    // A hand that rests on the bars takes neither of the two fingers.
    if (event.type == SDL_FINGERDOWN && !design_space.contains(place)) return;
    *slot = event.type == SDL_FINGERUP ? std::nullopt : id;
    if (event.type == SDL_FINGERDOWN) device_.input.finger_down(number, place);
    if (event.type == SDL_FINGERMOTION) device_.input.finger_move(number, place);
    if (event.type == SDL_FINGERUP) device_.input.finger_up(number);
}

void event_pump::take_key(const SDL_Event& event) {
    if (dialog* open = device_.dialogs.current(); open && event.type == SDL_KEYDOWN)
        take_dialog_key(event, *open);
    const auto code = key_code(event.key.keysym);
    // Repeats stop here, but the dialog has already had them, so holding Backspace goes on
    // erasing.
    if (!code || event.key.repeat) return;
    if (event.type == SDL_KEYUP) return device_.input.key_up(*code);
    device_.input.key_down(*code);
}

void event_pump::take_dialog_key(const SDL_Event& event, dialog& open) {
    const SDL_Keycode pressed = event.key.keysym.sym;
    // A held Return confirms once, not again for a dialog that follows. Nothing may use `open`
    // after confirm(), hence the return.
    if ((pressed == SDLK_RETURN || pressed == SDLK_KP_ENTER) && !event.key.repeat)
        return device_.dialogs.confirm();
    if (!open.takes_text()) return;

    for (const auto& [named, edit] : edit_keys) {
        if (named == pressed) open.line.edit(edit);
    }
    const bool command = (event.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    if (command && pressed == SDLK_a) open.line.all_selected = true;
    if (command && pressed == SDLK_v) {
        // SDL allocates the text, so it must be released with SDL_free.
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        if (pasted) open.line.type(pasted.get());
    }
}

}  // namespace brackwind
