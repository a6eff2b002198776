#include "server/client_stream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <utility>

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

clock::time_point pace::deadline(clock::time_point since, std::size_t moved) const {
    return since + grace + std::chrono::milliseconds(moved * 1000 / bytes_a_second);
}

client_stream::client_stream(int socket, std::string gathered, pace limit, clock::time_point body_since,
                             std::size_t body_received)
    : socket_(socket),
      gathered_(std::move(gathered)),
      limit_(limit),
      body_since_(body_since),
      received_(body_received) {}

bool client_stream::await(short events, clock::time_point deadline) const {
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - clock::now()).count();
        if (left <= 0) return false;
        pollfd watched{socket_, events, 0};
        const int ready = poll(&watched, 1, static_cast<int>(left));
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
    }
}

ssize_t client_stream::read(char* bytes, std::size_t length) {
    if (gathered_read_ < gathered_.size()) {
        const std::size_t count = gathered_.copy(bytes, length, gathered_read_);
        gathered_read_ += count;
        return static_cast<ssize_t>(count);
    }
    if (cut_ || !send_written()) return -1;
    for (;;) {
        if (!await(POLLIN, limit_.deadline(body_since_, received_))) {
            if (sent_ == 0) {
                constexpr std::string_view too_slow =
                    "HTTP/1.1 408 Request Timeout\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
                send(socket_, too_slow.data(), too_slow.size(), MSG_NOSIGNAL);
            }
            cut_ = true;
            return -1;
        }
        const ssize_t count = recv(socket_, bytes, length, 0);
        if (count < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (count > 0) received_ += static_cast<std::size_t>(count);
        return count;
    }
}

ssize_t client_stream::write(const char* bytes, std::size_t length) {
    if (cut_) return -1;
    written_.append(bytes, length);
    return static_cast<ssize_t>(length);
}

bool client_stream::send_written() {
    if (written_.empty()) return true;
    if (sent_ == 0) answer_since_ = clock::now();
    for (std::size_t at = 0; at < written_.size();) {
        if (!await(POLLOUT, limit_.deadline(answer_since_, sent_))) {
            cut_ = true;
            return false;
        }
        const ssize_t count = send(socket_, written_.data() + at, written_.size() - at, MSG_NOSIGNAL);
        if (count < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (count <= 0) {
            cut_ = true;
            return false;
        }
        at += static_cast<std::size_t>(count);
        sent_ += static_cast<std::size_t>(count);
    }
    written_.clear();
    return true;
}

std::optional<std::string> client_stream::take_answer() {
    if (cut_) return std::nullopt;
    return std::exchange(written_, {});
}

bool client_stream::is_readable() const {
    pollfd watched{socket_, POLLIN, 0};
    return gathered_read_ < gathered_.size() || poll(&watched, 1, 0) > 0;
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
