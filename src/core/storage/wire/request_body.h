// The bodies of requests to the game server: one-letter keys with Base64 values, joined by "&".
#pragma once

#include <string>
#include <string_view>

namespace brackwind {

class request_body {
public:
    // The bodies of the public game list and of a rating put "&" before their first field too.
    static request_body with_leading_ampersand();

    request_body& field(char key, std::string_view value);
    request_body& field(char key, int value);
    // The value as it stands, not in Base64.
    request_body& raw_field(char key, std::string_view value);

    const std::string& text() const { return text_; }

private:
    std::string text_;
    bool ampersand_next_ = false;
};

}  // namespace brackwind
