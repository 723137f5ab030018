#include "platform/net/CurlMulti.h"

#include <algorithm>
#include <utility>

namespace platform {

CurlMulti::CurlMulti() {
    EnsureCurlInitialized();
    multi_ = curl_multi_init();
}

CurlMulti::~CurlMulti() {
    for (const auto& transfer : transfers_) curl_multi_remove_handle(multi_, transfer->Handle());
    transfers_.clear();
    curl_multi_cleanup(multi_);
}

void CurlMulti::Add(std::shared_ptr<CurlTransfer> transfer) {
    curl_multi_add_handle(multi_, transfer->Handle());
    transfers_.push_back(std::move(transfer));
}

bool CurlMulti::Remove(const CurlTransfer& transfer) { return Detach(transfer) != nullptr; }

bool CurlMulti::Contains(const CurlTransfer& transfer) const {
    return std::any_of(transfers_.begin(), transfers_.end(),
                       [&](const auto& running) { return running.get() == &transfer; });
}

std::shared_ptr<CurlTransfer> CurlMulti::Detach(const CurlTransfer& transfer) {
    const auto found = std::find_if(transfers_.begin(), transfers_.end(),
                                    [&](const auto& running) { return running.get() == &transfer; });
    if (found == transfers_.end()) return nullptr;
    auto detached = std::move(*found);
    transfers_.erase(found);
    curl_multi_remove_handle(multi_, detached->Handle());
    return detached;
}

void CurlMulti::Perform() {
    std::vector<std::pair<std::shared_ptr<CurlTransfer>, CURLcode>> ended;
    for (std::size_t i = 0; i < transfers_.size();) {
        if (!transfers_[i]->CancelRequested()) {
            ++i;
            continue;
        }
        auto transfer = transfers_[i];
        Detach(*transfer);
        ended.emplace_back(std::move(transfer), CURLE_ABORTED_BY_CALLBACK);
    }
    if (!transfers_.empty()) {
        int running = 0;
        curl_multi_perform(multi_, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            void* owner = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
            const auto code = message->data.result;
            if (auto transfer = Detach(*static_cast<CurlTransfer*>(owner)))
                ended.emplace_back(std::move(transfer), code);
        }
    }
    for (auto& [transfer, code] : ended) transfer->Finish(code);
}

void CurlMulti::Wait(std::chrono::milliseconds timeout) {
    int ready = 0;
    curl_multi_poll(multi_, nullptr, 0, static_cast<int>(timeout.count()), &ready);
}

void CurlMulti::Wakeup() { curl_multi_wakeup(multi_); }

}  // namespace platform
