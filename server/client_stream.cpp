/*
 * Presents a request that is already in memory as the stream that the HTTP library reads, and
 * collects what the library writes. The request lies in gathered_bytes, which append fills and
 * take empties, and read hands it out until nothing is left. The socket is asked only for the
 * addresses of its two ends. cut_at stands apart from the stream and works out a transfer's
 * deadline.
 */
#include "server/client_stream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>

namespace brackwind::game_server {
namespace {

using clock = std::chrono::steady_clock;

void ip_and_port(const sockaddr_storage& address, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = "";
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

}  // namespace

// The earlier of two limits wins. With 60 seconds for the whole and a stall of 10, a last byte at
// second 20 gives a cut at 30, and one at second 55 gives 60, not 65.
clock::time_point cut_at(const transfer_pace& pace, clock::time_point since, std::size_t size,
                         clock::time_point moved) {
    return std::min(since + pace.whole(size), moved + pace.stall);
}

void gathered_bytes::append(std::string_view bytes) {
    while (!bytes.empty()) {
        // A block is full at its real capacity, which may exceed what was reserved. Filling no
        // further means that a block never reallocates.
        if (blocks_.empty() || blocks_.back().size() >= blocks_.back().capacity()) {
            blocks_.emplace_back().reserve(block);
        }
        std::string& last = blocks_.back();
        const std::size_t count = std::min(bytes.size(), last.capacity() - last.size());
        last.append(bytes.substr(0, count));
        size_ += count;
        bytes.remove_prefix(count);
    }
}

std::size_t gathered_bytes::take(char* into, std::size_t length) {
    std::size_t count = 0;
    while (count < length && !blocks_.empty()) {
        const std::size_t copied = blocks_.front().copy(into + count, length - count, taken_);
        count += copied;
        taken_ += copied;
        // Bytes are left in the block, so the caller's buffer is full; the block stays and
        // `taken_` remembers the place.
        if (taken_ < blocks_.front().size()) break;
        blocks_.pop_front();
        taken_ = 0;
    }
    size_ -= count;
    return count;
}

ssize_t client_stream::read(char* bytes, std::size_t length) {
    if (request_.size() == 0) return -1;
    return static_cast<ssize_t>(request_.take(bytes, length));
}

ssize_t client_stream::write(const char* bytes, std::size_t length) {
    written_.append(bytes, length);
    return static_cast<ssize_t>(length);
}

void client_stream::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        ip_and_port(address, ip, port);
}

void client_stream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        ip_and_port(address, ip, port);
}

}  // namespace brackwind::game_server
