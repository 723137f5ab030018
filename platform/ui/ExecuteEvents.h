#pragma once

#include <exception>
#include <string>
#include <vector>

#include "platform/core/TypeName.h"
#include "platform/engine/EngineLog.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

// Delivers an event to the handlers of one kind on an object, or on the first
// object up the hierarchy that has one. A handler that throws is logged; the
// others still run.
class ExecuteEvents {
public:
    template <typename Handler>
    static SceneObject* GetEventHandler(SceneObject* start) {
        for (SceneObject* o = start; o; o = o->Parent())
            if (!LayoutUtility::ActiveComponents<Handler>(*o).empty()) return o;
        return nullptr;
    }

    template <typename Handler>
    static bool Execute(SceneObject* target, PointerEventData& data,
                        void (Handler::*method)(PointerEventData&)) {
        if (!target) return false;
        const auto found = LayoutUtility::ActiveComponents<Handler>(*target);
        // Held weakly: an earlier handler may destroy a later one.
        const std::vector<Handle<Handler>> handlers(found.begin(), found.end());
        for (const auto& handle : handlers) {
            Handler* handler = handle.Get();
            if (!handler) continue;
            try {
                (handler->*method)(data);
            } catch (const std::exception& e) {
                EngineLogger::Default().Log(LogType::Exception, TypeNameOf(e) + ": " + e.what(),
                                            target);
            }
        }
        return !handlers.empty();
    }

    // Executes on GetEventHandler(start) and returns that object (none when no handler).
    template <typename Handler>
    static SceneObject* ExecuteHierarchy(SceneObject* start, PointerEventData& data,
                                         void (Handler::*method)(PointerEventData&)) {
        SceneObject* target = GetEventHandler<Handler>(start);
        Execute(target, data, method);
        return target;
    }
};

}  // namespace platform
