#pragma once

namespace platform {

// The disposable contract: releases what the object holds. Safe to call twice.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace platform
