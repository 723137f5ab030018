#pragma once

namespace framework {

// A placeholder for an audio manager over another audio engine; it does nothing.
class FmodAudioManager {};

}  // namespace framework
