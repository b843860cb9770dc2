/*
 * Forwards the pause flag to the current audio system, which holds the state.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_system.h"

namespace Platform {

void AudioListener::SetPause(bool paused) { AudioSystem::Current().SetPaused(paused); }
bool AudioListener::pause() { return AudioSystem::Current().paused(); }

}  // namespace Platform
