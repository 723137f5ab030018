#pragma once

#include <utility>

namespace hub {

// What a page source hands out: the data, and whether it could be had at all.
template <typename T>
class LoadResult {
public:
    LoadResult(bool isSuccess, T data) : isSuccess_(isSuccess), data_(std::move(data)) {}

    static LoadResult Success(T data) { return LoadResult(true, std::move(data)); }
    // Failed, with empty data.
    static LoadResult Fail() { return LoadResult(false, T{}); }

    bool IsSuccess() const { return isSuccess_; }
    const T& Data() const { return data_; }
    T& Data() { return data_; }

private:
    bool isSuccess_;
    T data_;
};

}  // namespace hub
