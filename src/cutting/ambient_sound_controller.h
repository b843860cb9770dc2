#pragma once
// The shop's ambience: a loop that is heard only while the shop is shown.
//
// Owns: nothing but the reference to its audio source. Listens to, from
// its start until destroyed: SceneChanger::OnGetBottomScene /
// OnGetTopScene. Raises nothing.
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace Game::Scripts::Play {

class AmbientSoundController : public Platform::Component {
 public:
  Platform::Ref<Platform::AudioSource> audioSource;

  void OnGetBottomScene();
  void OnGetTopScene();

  void Start() override;
  void OnDestroy() override;
};

}  // namespace Game::Scripts::Play
