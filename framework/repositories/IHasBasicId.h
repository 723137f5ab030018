#pragma once

namespace framework {

// An entity known by an integer id.
class IHasBasicId {
public:
    virtual ~IHasBasicId() = default;
    virtual int Id() const = 0;
    virtual void SetId(int id) = 0;

protected:
    IHasBasicId() = default;
    IHasBasicId(const IHasBasicId&) = default;
    IHasBasicId& operator=(const IHasBasicId&) = default;
};

}  // namespace framework
