#pragma once

#include "platform/net/Uri.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace hub {

// Which backend API server the catalog and category pages come from. Main thread only.
class IServerSelectionDirector {
public:
    virtual ~IServerSelectionDirector() = default;

    // "about:blank" until a selection found a server; a bare host reads with a
    // trailing "/", so relative page paths can be appended to its text.
    virtual platform::Uri SelectedServer() const = 0;
    // No server was ever selected: the directors use the static catalog files.
    virtual bool SelectedServerMissed() const = 0;
    // Pings the candidates in a new random order and keeps the first that answers;
    // true when this selection found one.
    virtual platform::Task<bool> SelectServer(platform::CancellationToken token) = 0;
};

}  // namespace hub
