#pragma once

#include <cstdint>

namespace hub {

// A status code with typed content.
template <typename T>
struct JsonResponse {
    std::int32_t StatusCode = 0;
    T Content{};
};

}  // namespace hub
