#pragma once

namespace hub {

// Prepares the streaming-assets reader once the first scene has loaded.
class StreamingAssetInitializer {
public:
    StreamingAssetInitializer() = default;
    static void Init();
};

}  // namespace hub
