/*
 * Gathers the parts of uploads in a list ordered by when each was last heard from, and drops from
 * its end when there are too many or they hold too much. Taking one to finalize moves its cost
 * into finalizing_, which its destructor gives back through finished.
 */
#include "server/pending_uploads.h"

#include <algorithm>

#include "core/storage/wire/endpoints.h"

namespace brackwind::game_server {

void pending_uploads::begin(pending_upload upload) {
    const std::scoped_lock lock(mutex_);
    uploads_.remove_if([&](const pending_upload& earlier) { return earlier.key == upload.key; });
    uploads_.push_front(std::move(upload));
    keep_within_limits();
}

bool pending_uploads::add_part(const upload_key& key, std::int64_t index, std::string_view bytes) {
    const std::scoped_lock lock(mutex_);
    const auto upload = std::ranges::find(uploads_, key, &pending_upload::key);
    // Parts count from 0 and must come in order; one sent twice is refused.
    if (upload == uploads_.end() || index != upload->parts) return false;
    if (upload->pack.size() + bytes.size() > largest_pack) return false;
    upload->pack += bytes;
    ++upload->parts;
    uploads_.splice(uploads_.begin(), uploads_, upload);
    keep_within_limits();
    return true;
}

std::optional<pending_upload> pending_uploads::take(const upload_key& key) {
    const std::scoped_lock lock(mutex_);
    const auto upload = std::ranges::find(uploads_, key, &pending_upload::key);
    if (upload == uploads_.end()) return std::nullopt;
    pending_upload taken = std::move(*upload);
    uploads_.erase(upload);
    return taken;
}

std::optional<finalizing_upload> pending_uploads::take_to_finalize(const upload_key& key) {
    const std::scoped_lock lock(mutex_);
    const auto upload = std::ranges::find(uploads_, key, &pending_upload::key);
    if (upload == uploads_.end()) return std::nullopt;
    const std::size_t cost = finalizing_cost(upload->pack.size());
    // With a limit of 512 MiB and 300 held, a pack of 70 costs 210 and passes, one of 71 costs 213
    // and is busy.
    if (cost > limits_.pack_bytes - std::min(limits_.pack_bytes, finalizing_)) throw busy{};
    finalizing_ += cost;
    finalizing_upload taken(std::move(*upload), *this, cost);
    uploads_.erase(upload);
    keep_within_limits();
    // The moved-from local has no from_ any more, so its destructor does not lock mutex_, which is
    // still held here.
    return taken;
}

finalizing_upload::~finalizing_upload() {
    if (from_) from_->finished(held_);
}

void pending_uploads::finished(std::size_t held) {
    const std::scoped_lock lock(mutex_);
    finalizing_ -= held;
}

void pending_uploads::keep_within_limits() {
    std::size_t pack_bytes = finalizing_;
    for (const auto& upload : uploads_) pack_bytes += upload.pack.size();
    while (!uploads_.empty() && (uploads_.size() > limits_.uploads || pack_bytes > limits_.pack_bytes)) {
        pack_bytes -= uploads_.back().pack.size();
        uploads_.pop_back();
    }
}

}  // namespace brackwind::game_server
