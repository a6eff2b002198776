/*
 * Runs HTTP requests side by side on one libcurl multi handle, driven by the caller's thread.
 * `post` and `get` both queue a transfer through `start`; `poll` then moves bytes, notes which
 * transfers ended, takes those out of the running list and calls their handlers. Nothing is sent
 * or answered unless `poll` is called again and again. A transfer owns its connection, body and
 * received bytes, and libcurl holds plain pointers into it until it is taken out.
 */
#include "platform/http/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>

namespace brackwind {
namespace {

struct transfer {
    http_client::request_id id = 0;
    std::optional<std::string> body;  // a GET has none
    std::size_t size_limit = 0;
    lifetime asker;
    http_client::answer_handler on_answer;

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> connection{curl_easy_init(), curl_easy_cleanup};
    // Empty while the transfer runs; once set, the next `poll` takes the transfer out and answers
    // it.
    std::optional<CURLcode> result;
    std::string received;

    // A finished transfer is not enough, since libcurl also reports success for error pages: 399
    // still counts as an answer, 400 does not.
    bool answered() const {
        long status = 0;
        curl_easy_getinfo(connection.get(), CURLINFO_RESPONSE_CODE, &status);
        return result == CURLE_OK && status < 400;
    }
};

// Returning fewer bytes than were offered makes libcurl fail the transfer, which ends an answer
// that is too long. With a limit of 10 and 8 bytes held, 2 more are taken, but 3 more end it.
std::size_t receive(char* bytes, std::size_t /*always one*/, std::size_t count, void* receiver) {
    auto& into = *static_cast<transfer*>(receiver);
    if (into.received.size() + count > into.size_limit) return 0;
    into.received.append(bytes, count);
    return count;
}

bool is_loopback(std::string_view address) {
    return address.starts_with("http://localhost") || address.starts_with("http://127.") ||
           address.starts_with("http://[::1]");
}

}  // namespace

struct http_client::transfers {
    http_limits limits;
    request_id last_id = 0;
    // Made with the first request, since starting the library takes its time.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, curl_multi_cleanup};
    // Shared by all requests with a body. libcurl does not copy the list, so it has to outlive
    // them.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    // A list, because libcurl keeps the address of each element and of its body; neither growth
    // nor splicing moves an element.
    std::list<transfer> running;

    request_id start(const std::string& address, std::optional<std::string> body, std::size_t size_limit,
                     lifetime asker, answer_handler on_answer) {
        transfer& added = running.emplace_back();
        added.id = ++last_id;
        added.size_limit = size_limit;
        added.body = std::move(body);
        added.asker = std::move(asker);
        added.on_answer = std::move(on_answer);
        if (!multi) {
            multi.reset(curl_multi_init());
            // The bare "Expect:" removes that header, so a larger body is sent without first
            // waiting for the server's consent.
            headers.reset(
                curl_slist_append(curl_slist_append(nullptr, "Content-Type: text/plain"), "Expect:"));
        }

        CURL* const connection = added.connection.get();
        curl_easy_setopt(connection, CURLOPT_URL, address.c_str());
        curl_easy_setopt(connection, CURLOPT_PROTOCOLS_STR, "http");
        curl_easy_setopt(connection, CURLOPT_NOSIGNAL, 1L);
        // Giving a request up would otherwise wait for a look-up of the host's name that hangs.
        curl_easy_setopt(connection, CURLOPT_QUICK_EXIT, 1L);
        // An idle connection would hold one of the server's few workers.
        curl_easy_setopt(connection, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(connection, CURLOPT_CONNECTTIMEOUT, limits.connect_seconds);
        // Together with the next option this gives up a transfer that averages less than one byte
        // a second for `stall_seconds`; a slow but moving one may take as long as it needs.
        curl_easy_setopt(connection, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(connection, CURLOPT_LOW_SPEED_TIME, limits.stall_seconds);
        curl_easy_setopt(connection, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(connection, CURLOPT_WRITEDATA, &added);
        // Each poll moves one buffer, so the buffers set the speed.
        curl_easy_setopt(connection, CURLOPT_BUFFERSIZE, 512L * 1024);
        curl_easy_setopt(connection, CURLOPT_UPLOAD_BUFFERSIZE, 512L * 1024);
        if (is_loopback(address)) curl_easy_setopt(connection, CURLOPT_PROXY, "");
        if (added.body) {
            curl_easy_setopt(connection, CURLOPT_HTTPHEADER, headers.get());
            curl_easy_setopt(connection, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(added.body->size()));
            // libcurl reads straight from this string while sending, so the body must stay
            // unchanged until the transfer is taken out.
            curl_easy_setopt(connection, CURLOPT_POSTFIELDS, added.body->data());
        }
        // A request that could not be added still gets an id, and its handler hears of the failure
        // from the next `poll`, not from within this call.
        if (curl_multi_add_handle(multi.get(), connection) != CURLM_OK) added.result = CURLE_FAILED_INIT;
        return added.id;
    }

    // Detaches the matching transfers from libcurl and hands them over; their connections close
    // when the caller drops the returned list.
    template <class predicate>
    std::list<transfer> take_out(predicate wanted) {
        std::list<transfer> taken;
        for (auto next = running.begin(); next != running.end();) {
            // Stepped on before the splice, after which `each` belongs to the other list and no
            // longer leads through this one.
            const auto each = next++;
            if (!wanted(*each)) continue;
            curl_multi_remove_handle(multi.get(), each->connection.get());
            taken.splice(taken.end(), running, each);
        }
        return taken;
    }
};

http_client::http_client(http_limits limits) : transfers_(std::make_unique<transfers>()) {
    transfers_->limits = limits;
}

http_client::~http_client() {
    // Connections have to leave the multi handle before either is cleaned up. Handlers of requests
    // still running are not called.
    transfers_->take_out([](const transfer&) { return true; });
}

http_client::request_id http_client::post(const std::string& address, std::string body, lifetime asker,
                                          answer_handler on_answer) {
    return transfers_->start(address, std::move(body), transfers_->limits.answer_bytes, std::move(asker),
                             std::move(on_answer));
}

http_client::request_id http_client::get(const std::string& address, std::size_t size_limit, lifetime asker,
                                         answer_handler on_answer) {
    return transfers_->start(address, std::nullopt, size_limit, std::move(asker), std::move(on_answer));
}

void http_client::cancel(request_id id) {
    transfers_->take_out([&](const transfer& each) { return each.id == id; });
}

void http_client::poll() {
    // Also guards the multi handle, which is null until the first request.
    if (!busy()) return;
    // Only requests without a body are dropped with their asker; a post runs on, and its handler
    // is skipped at the end.
    transfers_->take_out([](const transfer& each) { return !each.body && each.asker.expired(); });

    int count = 0;
    curl_multi_perform(transfers_->multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(transfers_->multi.get(), &count)) {
        for (transfer& each : transfers_->running) {
            // Only noted here: removing a connection would invalidate the message that is being
            // read.
            if (each.connection.get() == message->easy_handle) each.result = message->data.result;
        }
    }

    // Handlers may start and cancel requests, so they run on a list of their own.
    for (transfer& ended :
         transfers_->take_out([](const transfer& each) { return each.result.has_value(); })) {
        // Asked again right before each call, since an earlier handler in this loop may have ended
        // this asker.
        if (ended.asker.expired() || !ended.on_answer) continue;
        ended.on_answer(ended.answered() ? std::optional(std::move(ended.received)) : std::nullopt);
    }
}

bool http_client::busy() const {
    return !transfers_->running.empty();
}

void http_client::await_traffic(std::chrono::milliseconds longest) const {
    if (busy())
        curl_multi_poll(transfers_->multi.get(), nullptr, 0, static_cast<int>(longest.count()), nullptr);
}

}  // namespace brackwind
