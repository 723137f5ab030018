#pragma once

namespace framework {

class ISingleton {
public:
    virtual ~ISingleton() = default;
    // Runs the initialisation hooks once; later calls do nothing.
    virtual void InitializeSingleton() = 0;
    // Run when the shared instance is let go.
    virtual void ClearSingleton() = 0;
};

}  // namespace framework
