/*
 * Turns a line of text into a call on the driver. The word before the first space picks an entry
 * of the command table, and the rest becomes an arguments object that the entry's function reads.
 * Checks are made as arguments are read, and a std::runtime_error thrown on the way ends up as the
 * "error: " line. "state" stands outside the table because it answers with a report and not with
 * "ok".
 */
#include "drive/commands.h"

#include <algorithm>
#include <cmath>

#include "drive/gestures.h"
#include "drive/state_report.h"
#include "platform/base/text.h"
#include "platform/images/image_file.h"

namespace brackwind {
namespace {

// What follows a command's name.
class arguments {
public:
    // Runs of spaces split into empty words, which are dropped, so "3  4" has two words. The text
    // itself keeps its spaces for commands that take it whole. Both are views into the command
    // line, which must outlive this object.
    explicit arguments(std::string_view text) : text_(text), words_(split(text, ' ')) {
        std::erase(words_, "");
    }

    std::string text() const { return std::string(text_); }
    std::size_t count() const { return words_.size(); }
    // Does not check the place, so callers must first make sure that the word is there.
    std::string_view word(std::size_t place) const { return words_[place]; }

    // A missing word fails in the same way as one that is no number. The bound of 1e9 keeps whole
    // numbers within a 32-bit int. Places count from 0, but the message counts from 1.
    double number(std::size_t place) const {
        const auto read = place < count() ? parse_number(words_[place]) : std::nullopt;
        if (!read || std::abs(*read) > 1e9)
            throw driver_error("argument " + std::to_string(place + 1) + " must be a number");
        return *read;
    }
    int natural(std::size_t place) const {
        const double read = number(place);
        if (read < 0 || read != std::floor(read))
            throw driver_error("argument " + std::to_string(place + 1) + " must be a whole number from 0");
        return to_whole(read);
    }
    // Only a missing word gives 0; one that is there but is no whole number still throws.
    int natural_or_zero(std::size_t place) const { return place < count() ? natural(place) : 0; }
    point place(std::size_t first = 0) const {
        return {static_cast<float>(number(first)), static_cast<float>(number(first + 1))};
    }

private:
    std::string_view text_;
    std::vector<std::string_view> words_;
};

// Lets an answer of several lines fit on one command line: each backslash followed by an n becomes
// a line feed.
std::string with_line_feeds(std::string text) {
    for (auto at = text.find("\\n"); at != text.npos; at = text.find("\\n", at)) text.replace(at, 2, 1, '\n');
    return text;
}

// A first word that reads as a number means a place, so an object with such a name cannot be
// tapped by name. Without arguments, place throws and asks for argument 1.
void tap(driver& app, const arguments& given) {
    if (given.count() == 0 || parse_number(given.word(0))) return app.tap(given.place());
    app.tap(given.word(0), given.natural_or_zero(1));
}

void pick(driver& app, const arguments& given) {
    // Read first, because it throws when there are fewer than two words and so guards word(0)
    // below.
    const int number = given.natural(1);
    if (given.count() == 2) return gesture::pick(app, given.word(0), number);
    gesture::pick(app, given.word(0), number, static_cast<float>(given.number(2)));
}

// The whole text is the file's path, so it may hold spaces.
void shot(driver& app, const arguments& given) {
    if (!save_png(given.text(), app.shot())) throw driver_error("cannot write " + given.text());
}

struct command {
    std::string_view name;
    // Only the upper limit; too few arguments come to light when the function reads them.
    std::size_t most_arguments;
    void (*run)(driver&, const arguments&);
};

// The greatest size_t, which no count of words can exceed.
constexpr std::size_t free_text = std::string::npos;

constexpr command commands[] = {
    {"wait", 1, [](driver& app, const arguments& given) { app.wait(given.natural(0)); }},
    {"down", 3,
     [](driver& app, const arguments& given) { app.down(given.place(), given.natural_or_zero(2)); }},
    {"move", 3,
     [](driver& app, const arguments& given) { app.move(given.place(), given.natural_or_zero(2)); }},
    {"up", 1, [](driver& app, const arguments& given) { app.up(given.natural_or_zero(0)); }},
    {"keydown", 1, [](driver& app, const arguments& given) { app.keydown(given.natural(0)); }},
    {"keyup", 1, [](driver& app, const arguments& given) { app.keyup(given.natural(0)); }},
    {"tap", 2, tap},
    {"pick", 3, pick},
    {"drag", 4,
     [](driver& app, const arguments& given) { gesture::drag(app, given.place(), given.place(2)); }},
    {"back", 0, [](driver& app, const arguments&) { app.back(); }},
    {"answer", free_text,
     [](driver& app, const arguments& given) { app.answer(with_line_feeds(given.text())); }},
    {"yes", 0, [](driver& app, const arguments&) { app.yes(); }},
    {"no", 0, [](driver& app, const arguments&) { app.no(); }},
    {"settle", 0, [](driver& app, const arguments&) { app.settle(); }},
    {"pause", 0, [](driver& app, const arguments&) { app.pause(); }},
    {"shot", free_text, shot},
};

}  // namespace

std::string run_command(driver& app, std::string_view line) try {
    const std::string_view name = line.substr(0, line.find(' '));
    // A name with nothing after it would start one past the end, where substr throws. For "back"
    // the start is cut from 5 to 4 and the rest is empty; for "tap 3 4" it is 4 and the rest is "3
    // 4".
    const arguments given(line.substr(std::min(name.size() + 1, line.size())));
    if (name == "state") return state_report(app);

    const auto* const known = std::ranges::find(commands, name, &command::name);
    if (known == std::end(commands)) throw driver_error("unknown command: " + std::string(name));
    if (given.count() > known->most_arguments) throw driver_error("too many arguments");
    known->run(app, given);
    return "ok";
} catch (const std::runtime_error& failure) {
    return "error: " + single_line(failure.what());
}

}  // namespace brackwind
