#pragma once

#include <memory>

#include "hub/catalog/GamePreviewModel.h"
#include "hub/hosting/IDebugWebGame.h"
#include "hub/hosting/IWebGame.h"
#include "hub/hosting/IWebViewGame.h"

namespace hub {

// Holds the one web game that runs; the hub listens to it and closes it here.
class IWebGameProvider : public IWebViewGame {
public:
    // Whether the device supports web views at all.
    virtual bool IsPlatformSupported() const = 0;
    // The bound game's debug side; raises DebugUnbindedGame when none is bound.
    virtual std::shared_ptr<IDebugWebGame> Debugger() const = 0;

    // Raises BindToActiveWebViewGame when a game is bound already.
    virtual void Bind(std::shared_ptr<IWebGame> webGame, std::shared_ptr<IDebugWebGame> debug,
                      std::shared_ptr<const GamePreviewModel> gamePreviewModel) = 0;
    // Lets the bound game go without closing it; raises UnbindEmptyWebViewGame
    // when none is bound.
    virtual void Unbind() = 0;
    // Closes the bound game and reports CloseGame; the game stays bound.
    virtual void Close() = 0;
};

}  // namespace hub
