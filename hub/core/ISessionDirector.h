#pragma once

#include <string>

namespace hub {

class ISessionDirector {
public:
    virtual ~ISessionDirector() = default;
    // True when an earlier run was counted.
    virtual bool IsFirst() const = 0;
    virtual bool IsRateUsView() const = 0;
    virtual void SetIsRateUsView(bool value) = 0;
    virtual int Counts() const = 0;
    virtual const std::string& Id() const = 0;
};

}  // namespace hub
