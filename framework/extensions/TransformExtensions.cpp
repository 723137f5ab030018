#include "framework/extensions/TransformExtensions.h"

namespace framework {

using platform::Transform;
using platform::Vector3;

namespace {

template <typename Change>
Transform& ChangeWorld(Transform& transform, Change change) {
    Vector3 position = transform.Position();
    change(position);
    transform.SetPosition(position);
    return transform;
}

template <typename Change>
Transform& ChangeLocal(Transform& transform, Change change) {
    Vector3 position = transform.LocalPosition();
    change(position);
    transform.SetLocalPosition(position);
    return transform;
}

template <typename Change>
Transform& ChangeScale(Transform& transform, Change change) {
    Vector3 scale = transform.LocalScale();
    change(scale);
    transform.SetLocalScale(scale);
    return transform;
}

}  // namespace

Transform& TransformExtensions::SetWorldXY(Transform& transform, float x, float y) {
    return ChangeWorld(transform, [&](Vector3& p) {
        p.x = x;
        p.y = y;
    });
}
Transform& TransformExtensions::SetWorldX(Transform& transform, float x) {
    return ChangeWorld(transform, [&](Vector3& p) { p.x = x; });
}
Transform& TransformExtensions::AddWorldX(Transform& transform, float x) {
    return ChangeWorld(transform, [&](Vector3& p) { p.x += x; });
}
Transform& TransformExtensions::SetWorldY(Transform& transform, float y) {
    return ChangeWorld(transform, [&](Vector3& p) { p.y = y; });
}
Transform& TransformExtensions::AddWorldY(Transform& transform, float y) {
    return ChangeWorld(transform, [&](Vector3& p) { p.y += y; });
}
Transform& TransformExtensions::SetLocalX(Transform& transform, float x) {
    return ChangeLocal(transform, [&](Vector3& p) { p.x = x; });
}
Transform& TransformExtensions::AddLocalX(Transform& transform, float x) {
    return ChangeLocal(transform, [&](Vector3& p) { p.x += x; });
}
Transform& TransformExtensions::SetLocalY(Transform& transform, float y) {
    return ChangeLocal(transform, [&](Vector3& p) { p.y = y; });
}
Transform& TransformExtensions::AddLocalY(Transform& transform, float y) {
    return ChangeLocal(transform, [&](Vector3& p) { p.y += y; });
}
Transform& TransformExtensions::LocalScaleX(Transform& transform, float x) {
    return ChangeScale(transform, [&](Vector3& s) { s.x = x; });
}
Transform& TransformExtensions::LocalScaleY(Transform& transform, float y) {
    return ChangeScale(transform, [&](Vector3& s) { s.y = y; });
}
void TransformExtensions::SetScaleX(Transform& t, float scale) {
    ChangeScale(t, [&](Vector3& s) { s.x = scale; });
}

}  // namespace framework
