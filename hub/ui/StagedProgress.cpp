/*
 * Adds a reported fraction to the current stage: after SetStage(1), Report(0.25f) passes 1.25 to
 * the handler.
 */
#include "hub/ui/StagedProgress.h"

#include <utility>

namespace hub {

StagedProgress::StagedProgress(std::function<void(float)> handler) : _handler(std::move(handler)) {}

void StagedProgress::Report(float value) {
    if (_handler) _handler(_stage + value);
}

void StagedProgress::SetStage(float value) {
    _stage = value;
    if (_handler) _handler(value);
}

}  // namespace hub
