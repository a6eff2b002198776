// Questions to the user, shown one at a time and answered in a later frame.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/lifetime.h"

namespace brackwind {

enum class dialog_kind { text, number, question, message };
enum class edit_key { backspace, erase, left, right, home, end };

// The line being typed. At first all of it is selected, so that typing replaces it.
struct typed_line {
    std::u32string characters;
    std::size_t caret = 0;
    bool all_selected = true;

    void type(std::string_view text);
    void edit(edit_key key);
};

struct dialog {
    // The typed text when confirmed (empty for a question); nothing when refused.
    using handler = std::function<void(const std::optional<std::string>&)>;

    int id = 0;
    dialog_kind kind = dialog_kind::message;
    std::string prompt;
    typed_line line;
    lifetime asker;
    handler on_answer;

    bool takes_text() const { return kind == dialog_kind::text || kind == dialog_kind::number; }
};

class dialog_queue {
public:
    // Every kind but a message is withdrawn when its asker ends. A message that is already waiting is not
    // repeated.
    int open(dialog_kind kind, std::string prompt, std::string_view text = "", lifetime asker = {},
             dialog::handler on_answer = {});

    // The dialog on show, if any.
    dialog* current() { return waiting_.empty() ? nullptr : &waiting_.front(); }
    const dialog* current() const { return waiting_.empty() ? nullptr : &waiting_.front(); }

    // These close the dialog on show; its handler runs at the next `deliver`.
    void confirm();
    void confirm_with(std::string text);
    void refuse() { close(std::nullopt); }

    void deliver();
    void withdraw_orphans();

private:
    void close(std::optional<std::string> answer);

    int last_id_ = 0;
    std::deque<dialog> waiting_;
    std::vector<std::pair<dialog, std::optional<std::string>>> answered_;
};

}  // namespace brackwind
