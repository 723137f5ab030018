#pragma once

#include <optional>
#include <string>

#include "framework/pools/BasePooledObject.h"

namespace framework {

// A pooled component with a pool key of its own, stored with its template.
// Templates are built by builder functions, so the builder sets the key; a
// clone gets it from the same builder.
class BehaviourPooledObject : public BasePooledObject {
public:
    std::optional<std::string> Key() const override;
    // What the editor stores on the template.
    void SetKey(std::optional<std::string> value) { key = std::move(value); }

    // An absent or empty key becomes "<runtime class>.<object name>"; any other stays.
    virtual void ValidatePoolKey(std::optional<std::string>& poolKey) const;
    // The editor's validation of the stored values (also its "Force start auto
    // validate" command); nothing calls it in a running app.
    void OnValidate();

protected:
    std::optional<std::string> key;
};

}  // namespace framework
