#include "bridge/BridgePageScripts.h"

#include "bridge/JavaScriptStringLiteral.h"

namespace Quorvane {

std::string BridgePageScripts::SendToGameCall(std::string_view hubText) {
    std::string call(SendFunctionName);
    call += '(';
    call += ToJavaScriptStringLiteral(hubText);
    call += ')';
    return call;
}

}  // namespace Quorvane
