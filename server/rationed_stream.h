// A connection from which only so much may be read. The HTTP library by itself takes in a request line,
// headers and chunk sizes of any length.
#pragma once

#include <httplib.h>

#include <algorithm>
#include <cstddef>
#include <string>

namespace brackwind::game_server {

class rationed_stream : public httplib::Stream {
public:
    rationed_stream(httplib::Stream& connection, std::size_t ration)
        : connection_(connection), ration_(ration) {}

    void allow(std::size_t more_bytes) { ration_ += more_bytes; }

    ssize_t read(char* bytes, std::size_t length) override {
        if (ration_ == 0) return -1;
        const ssize_t count = connection_.read(bytes, std::min(length, ration_));
        if (count > 0) ration_ -= static_cast<std::size_t>(count);
        return count;
    }
    ssize_t write(const char* bytes, std::size_t length) override { return connection_.write(bytes, length); }
    bool is_readable() const override { return connection_.is_readable(); }
    bool is_writable() const override { return connection_.is_writable(); }
    socket_t socket() const override { return connection_.socket(); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        connection_.get_remote_ip_and_port(ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        connection_.get_local_ip_and_port(ip, port);
    }

private:
    httplib::Stream& connection_;
    std::size_t ration_;
};

}  // namespace brackwind::game_server
