#include "hub/catalog/GamePreviewModel.h"

namespace hub {

std::string GamePreviewModel::Id() const {
    return bundle + "@" + (Version ? Version->ToString() : std::string());
}

}  // namespace hub
