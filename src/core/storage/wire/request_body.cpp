/*
 * Builds a body field by field; each call returns the body so that calls chain, and every form of
 * field ends in `raw_field`.
 */
#include "core/storage/wire/request_body.h"

#include "platform/codecs/base64.h"

namespace brackwind {

request_body request_body::with_leading_ampersand() {
    request_body body;
    body.ampersand_next_ = true;
    return body;
}

request_body& request_body::field(char key, std::string_view value) {
    return raw_field(key, base64_encode(value));
}

// The number travels as the Base64 of its decimal digits: 5 becomes "NQ==".
request_body& request_body::field(char key, int value) {
    return field(key, std::to_string(value));
}

request_body& request_body::raw_field(char key, std::string_view value) {
    // A flag decides, not whether the text is empty, because some bodies need "&" before their
    // first field.
    if (ampersand_next_) text_ += '&';
    ampersand_next_ = true;
    text_.append({key, '='}).append(value);
    return *this;
}

}  // namespace brackwind
