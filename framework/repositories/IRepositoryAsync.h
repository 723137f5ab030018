#pragma once

#include <optional>
#include <vector>

#include "framework/repositories/IRepository.h"
#include "platform/tasks/Task.h"

namespace framework {

// The asynchronous form of a repository, for implementations outside the
// framework (it has none of its own). Entities are taken by value, as
// coroutines must take their parameters.
template <RepositoryEntity T>
class IRepositoryAsync {
public:
    virtual ~IRepositoryAsync() = default;

    virtual platform::Task<int> Create(T entity) = 0;
    virtual platform::Task<std::optional<T>> Read(int id) = 0;
    virtual platform::Task<std::vector<T>> ReadAll() = 0;
    virtual platform::Task<> Update(T entity) = 0;
    virtual platform::Task<> Delete(T entity) = 0;
};

}  // namespace framework
