#pragma once

#include <string>

#include "hub/core/ISessionDirector.h"

namespace hub {

// Gives this run of the app an id and counts the runs in the preferences store.
class SessionDirector final : public ISessionDirector {
public:
    static constexpr const char* SessionWatcherSaveKey = "SessionDirector";
    static constexpr const char* RateUsViewKey = "RateUsView";

    SessionDirector();

    bool IsFirst() const override { return counts_ > 0; }
    bool IsRateUsView() const override;
    void SetIsRateUsView(bool value) override;
    int Counts() const override { return counts_; }
    const std::string& Id() const override { return id_; }

private:
    int counts_;
    std::string id_;
};

}  // namespace hub
