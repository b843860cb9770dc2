#include "content/game_ui.h"

#include "content/game_services.h"
#include "content/level_channels.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "services/analytics_manager.h"
#include "services/beacon_controller.h"
#include "services/feedback_manager.h"
#include "services/persist_manager.h"
#include "services/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"

namespace Content {

namespace {

using TovmarGame::Managers::AnalyticsManager;
using TovmarGame::Managers::FeedbackManager;
using TovmarGame::Managers::SoundItem;
using TovmarGame::Managers::SoundManager;

// The sounds the game plays by name; a cutting-scene sound is silent while
// the shop is shown.
struct SoundName {
  const char* name;
  bool isTopSound;
};
constexpr SoundName kSounds[] = {{"click", false},    {"cut", true},       {"down", true},
                                 {"downCoin", false}, {"tapbutton", false}, {"payment", false}};
// Headless runs have no synthesised sounds: a silent clip of the name still
// lets the recording output tell what played.
constexpr float kSilentClipSeconds = 0.2f;

// Handlers reach their component through a weak handle: a listener never
// calls into a component that went before it.
template <class T, class F>
void ListenWith(T* component, TovmarGame::EventBroadcastSystem::Events::GameEvent* channel, F handler) {
  Platform::Ref<T> ref(component);
  Listen(component->gameObject(), channel, [ref, handler] {
    if (ref) handler(*ref);
  });
}

void BuildAnalytics(Platform::Scene& scene) {
  LevelChannels& channels = LevelChannels::Current();
  auto* analytics = scene.CreateGameObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
  ListenWith(analytics, &channels.onLevelLoad, [](AnalyticsManager& a) { a.OnLevelLoad(); });
  ListenWith(analytics, &channels.onLevelSuccess, [](AnalyticsManager& a) { a.OnLevelSuccess(); });
  ListenWith(analytics, &channels.onLevelFail, [](AnalyticsManager& a) { a.OnLevelFail(); });
  scene.CreateGameObject("BeaconController")->AddComponent<Game::Scripts::Play::BeaconController>();
}

const Platform::AudioClip* ClipNamed(const char* name) {
  auto& clips = Platform::AudioSystem::Current().clips();
  if (const Platform::AudioClip* clip = clips.Find(name)) return clip;
  return clips.RegisterSilent(name, kSilentClipSeconds);
}

void BuildSoundAndHaptics(Platform::Scene& scene) {
  scene.CreateGameObject("PersistManager")->AddComponent<TovmarGame::Managers::PersistManager>();

  Platform::GameObject* soundObject = scene.CreateGameObject("SoundManager");
  auto* sound = soundObject->AddComponent<SoundManager>();
  sound->_audioSource = scene.CreateGameObject("Sounds", soundObject->transform())->AddComponent<Platform::AudioSource>();
  sound->_pinchAudioSource =
      scene.CreateGameObject("PinchedSounds", soundObject->transform())->AddComponent<Platform::AudioSource>();
  for (const SoundName& s : kSounds) sound->sounds.push_back(SoundItem{s.name, ClipNamed(s.name), s.isTopSound});

  LevelChannels& channels = LevelChannels::Current();
  auto* feedback = scene.CreateGameObject("FeedbackManager")->AddComponent<FeedbackManager>();
  ListenWith(feedback, &channels.onLevelSuccess, [](FeedbackManager& f) { f.OnLevelSuccess(); });
  ListenWith(feedback, &channels.onLevelFail, [](FeedbackManager& f) { f.OnLevelFail(); });
}

}  // namespace

void BuildGameUI(Platform::Scene& scene) {
  BuildAnalytics(scene);
  BuildSoundAndHaptics(scene);
}

}  // namespace Content
