#pragma once

#include <string>
#include <string_view>

#include "framework/repositories/IRepository.h"
#include "platform/core/TypeName.h"

namespace framework {

// Names of the entities of one type: the type's full name ("shop.Item") followed
// by the decimal id.
template <RepositoryEntity T>
class BaseRepositoryManager {
public:
    virtual ~BaseRepositoryManager() = default;

    virtual std::string GetEntityUniqueName(const T& entity) const {
        return platform::FullTypeName<T>() + std::to_string(entity.Id());
    }

    virtual std::string GetEntityUniqueName(int id) const {
        return platform::FullTypeName<T>() + std::to_string(id);
    }

    // A whole file name of an entity: the full name taken literally, one or more
    // digits, a dot and one or more ASCII letters.
    virtual std::string FileRegexPattern() const {
        return "^" + EscapeRegex(platform::FullTypeName<T>()) + R"([0-9]+\.[A-Za-z]+$)";
    }

private:
    static std::string EscapeRegex(std::string_view text) {
        constexpr std::string_view special = R"(\^$.|?*+()[]{}/)";
        std::string escaped;
        for (const char c : text) {
            if (special.find(c) != std::string_view::npos) escaped += '\\';
            escaped += c;
        }
        return escaped;
    }
};

}  // namespace framework
