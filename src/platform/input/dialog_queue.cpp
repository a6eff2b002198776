/*
 * Keeps dialogs in two lists: those waiting, whose front is on show, and those answered, whose
 * handlers have yet to run. Closing moves the front dialog with its answer from the first to the
 * second, and delivery empties the second. Typing and editing change a line's text, caret and
 * selection together.
 */
#include "platform/input/dialog_queue.h"

#include <utility>

#include "platform/base/text.h"

namespace brackwind {

void typed_line::type(std::string_view text) {
    constexpr std::size_t longest = 1000;
    if (all_selected) edit(edit_key::backspace);
    for (const char32_t character : decode_utf8(single_line(text))) {
        // Control characters are dropped, and so is whatever would take the line past its limit.
        if (character >= U' ' && characters.size() < longest) characters.insert(caret++, 1, character);
    }
}

void typed_line::edit(edit_key key) {
    // Any key ends the selection. After a deletion has cleared the line, the switch below finds
    // the caret at 0 and nothing left to remove.
    if (std::exchange(all_selected, false) && (key == edit_key::backspace || key == edit_key::erase)) {
        characters.clear();
        caret = 0;
    }
    switch (key) {
    case edit_key::backspace:
        if (caret > 0) characters.erase(--caret, 1);
        break;
    case edit_key::erase: characters.erase(caret, 1); break;
    case edit_key::left: caret -= caret > 0; break;
    case edit_key::right: caret += caret < characters.size(); break;
    case edit_key::home: caret = 0; break;
    case edit_key::end: caret = characters.size(); break;
    }
}

int dialog_queue::open(dialog_kind kind, std::string prompt, std::string_view text, lifetime asker,
                       dialog::handler on_answer) {
    // The caller gets the id of the message already waiting, and its own asker and handler are
    // dropped.
    for (const dialog& each : waiting_) {
        if (kind == dialog_kind::message && each.kind == kind && each.prompt == prompt) return each.id;
    }
    const std::u32string characters = decode_utf8(text);
    waiting_.push_back({++last_id_,
                        kind,
                        std::move(prompt),
                        {characters, characters.size()},
                        std::move(asker),
                        std::move(on_answer)});
    return last_id_;
}

void dialog_queue::confirm() {
    if (current()) confirm_with(encode_utf8(current()->line.characters));
}

void dialog_queue::confirm_with(std::string text) {
    close(std::move(text));
}

void dialog_queue::close(std::optional<std::string> answer) {
    if (waiting_.empty()) return;
    answered_.emplace_back(std::move(waiting_.front()), std::move(answer));
    waiting_.pop_front();
}

void dialog_queue::deliver() {
    // The list is swapped out before the first handler runs, so a handler may close another
    // dialog; that answer waits for the next delivery.
    for (const auto& [closed, answer] : std::exchange(answered_, {})) {
        if (closed.on_answer && !closed.asker.expired()) closed.on_answer(answer);
    }
}

void dialog_queue::withdraw_orphans() {
    std::erase_if(waiting_, [](const dialog& each) {
        return each.kind != dialog_kind::message && each.asker.expired();
    });
}

}  // namespace brackwind
