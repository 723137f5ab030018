#pragma once

#include <concepts>
#include <optional>
#include <vector>

#include "framework/repositories/IHasBasicId.h"

namespace framework {

template <typename T>
concept RepositoryEntity = std::derived_from<T, IHasBasicId> && std::copyable<T>;

// Create, read, read-all, update and delete over the entities of one type.
template <RepositoryEntity T>
class IRepository {
public:
    virtual ~IRepository() = default;

    // Stores the entity under a new id, sets its Id and returns the id.
    virtual int Create(T& entity) = 0;
    // Stores the entity under its own Id.
    virtual void CreateById(T& entity) = 0;
    // None when no entity has the id.
    virtual std::optional<T> Read(int id) = 0;
    // In ascending id order.
    virtual std::vector<T> ReadAll() = 0;
    virtual void Update(const T& entity) = 0;
    virtual void Delete(const T& entity) = 0;
};

}  // namespace framework
