/*
 * Builds the game's analytics, sound, haptics and menu panels and wires them together. Control
 * runs two ways: level channels call the managers through listeners, and button or slider
 * callbacks call the panel that owns them. Both paths hold weak references, so a callback that
 * outlives its target does nothing. The panels share one canvas, and the menu manager receives a
 * pointer to each of them. The money panel and the developer settings must exist beforehand,
 * because the game panel picks them up while it is built.
 */
#include "content/game_ui.h"

#include "content/developer_panel.h"
#include "content/game_services.h"
#include "devpanel/developer_settings.h"
#include "devpanel/editor_button.h"
#include "content/level_channels.h"
#include "content/palette.h"
#include "content/ui_builder.h"
#include "levels/panels/panel_animation.h"
#include "levels/panels/ui_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/animator.h"
#include "platform/ui/slider.h"
#include "content/sound_variables.h"
#include "services/analytics_manager.h"
#include "services/audio_volume_setter.h"
#include "services/beacon_controller.h"
#include "services/feedback_manager.h"
#include "services/menu_manager.h"
#include "services/persist_manager.h"
#include "services/sound_manager.h"

namespace Content {

using namespace UIBuilder;

namespace {

namespace PanelsUI = TovmarGame::UI;
using Platform::UI::RectTransform;
using TovmarGame::Managers::AnalyticsManager;
using TovmarGame::Managers::FeedbackManager;
using TovmarGame::Managers::MenuManager;
using TovmarGame::Managers::SoundItem;
using TovmarGame::Managers::SoundManager;

// The sounds the game plays by name; a cutting-scene sound is silent while
// the shop is shown.
struct SoundName {
  const char* name;
  bool isTopSound;
};
// SoundManager receives one item per entry, in this order. A sound added here without a registered
// clip still works by name, but plays silence.
constexpr SoundName kSounds[] = {{"click", false},    {"cut", true},       {"down", true},
                                 {"downCoin", false}, {"tapbutton", false}, {"payment", false}};
// Headless runs have no synthesised sounds: a silent clip of the name still
// lets the recording output tell what played.
constexpr float kSilentClipSeconds = 0.2f;

void BuildAnalytics(Platform::Scene& scene) {
  LevelChannels& channels = LevelChannels::Current();
  auto* analytics = scene.CreateGameObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
  ListenWith(analytics, &channels.onLevelLoad, [](AnalyticsManager& a) { a.OnLevelLoad(); });
  ListenWith(analytics, &channels.onLevelSuccess, [](AnalyticsManager& a) { a.OnLevelSuccess(); });
  ListenWith(analytics, &channels.onLevelFail, [](AnalyticsManager& a) { a.OnLevelFail(); });
  scene.CreateGameObject("BeaconController")->AddComponent<Game::Scripts::Play::BeaconController>();
}

// A clip already registered under the name wins, and the silent one is made only when the lookup
// fails. The choice is made once, while the scene is built, so real clips must be registered
// before that.
const Platform::AudioClip* ClipNamed(const char* name) {
  auto& clips = Platform::AudioSystem::Current().clips();
  if (const Platform::AudioClip* clip = clips.Find(name)) return clip;
  return clips.RegisterSilent(name, kSilentClipSeconds);
}

void BuildSoundAndHaptics(Platform::Scene& scene) {
  auto* settings = scene.CreateGameObject("PersistManager")->AddComponent<TovmarGame::Managers::PersistManager>();
  // The player's volume reaches the master mixer as decibels every frame.
  auto& volume = SoundVariables::Current().masterVolume;
  // The persist manager and the volume setter below point at the same variable, which belongs to
  // SoundVariables and not to the scene. A change made through one is seen by the other without a
  // call between them.
  settings->masterVolume = &volume;
  auto* volumeSetter = scene.CreateGameObject("MasterVolume")->AddComponent<TovmarGame::UIElements::AudioVolumeSetter>();
  volumeSetter->mixer = &Platform::AudioSystem::Current().master();
  volumeSetter->parameterName = Platform::AudioSystem::kMasterVolume;
  // Makes the setter follow the shared variable; with a constant it would ignore the player's
  // volume.
  volumeSetter->variable.useConstant = false;
  volumeSetter->variable.variable = &volume;

  Platform::GameObject* soundObject = scene.CreateGameObject("SoundManager");
  auto* sound = soundObject->AddComponent<SoundManager>();
  // The two sources are separate objects, both children of the sound manager's transform, so the
  // manager can drive normal and pinched sounds independently.
  sound->_audioSource = scene.CreateGameObject("Sounds", soundObject->transform())->AddComponent<Platform::AudioSource>();
  sound->_pinchAudioSource =
      scene.CreateGameObject("PinchedSounds", soundObject->transform())->AddComponent<Platform::AudioSource>();
  for (const SoundName& s : kSounds) sound->sounds.push_back(SoundItem{s.name, ClipNamed(s.name), s.isTopSound});

  LevelChannels& channels = LevelChannels::Current();
  auto* feedback = scene.CreateGameObject("FeedbackManager")->AddComponent<FeedbackManager>();
  ListenWith(feedback, &channels.onLevelSuccess, [](FeedbackManager& f) { f.OnLevelSuccess(); });
  ListenWith(feedback, &channels.onLevelFail, [](FeedbackManager& f) { f.OnLevelFail(); });
}

// Above the game's own canvases: the settings and level-end panels cover
// every button below them.
constexpr int kPanelsSortingOrder = 10;
// With ordinary alpha blending, an alpha of 0.6 leaves 40 percent of what lies below: a white
// pixel of 1.0 shows as 0.4.
constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
// Fully opaque, because it lies over the green switch and its "ON" text, which must not show
// through.
constexpr Color kOffMark{0.85f, 0.20f, 0.20f, 1.0f};

// An undimmed root gets no image here, so the root itself does not block touches meant for what
// lies beneath. The game and tutorial panels use that form; the settings and level-end panels are
// dimmed.
GameObject* MakePanelRoot(GameObject* canvas, const char* name, bool dimmed) {
  GameObject* root = MakeStretched(canvas, name);
  // A dimmed panel takes every touch: nothing under it can be pressed.
  if (dimmed) AddImage(root, kDim, true);
  return root;
}

PanelsUI::LevelProgressBar* BuildProgressBar(GameObject* panel) {
  // Centred 300 below the top edge and 80 tall, the bar covers 260 to 340. The tap hint is centred
  // at 372 and 56 tall, so it starts at 344, only 4 units lower. Moving or enlarging either one
  // means checking the other.
  GameObject* root = MakeRect(panel, "LevelProgressBar", {0.5f, 1.0f}, {0, -300}, {720, 80});
  auto* bar = root->AddComponent<PanelsUI::LevelProgressBar>();
  GameObject* track = MakeRect(root, "Track", {0.5f, 0.5f}, {0, 0}, {520, 30});
  AddImage(track, Palette::kPanelDark);
  GameObject* fill = MakeStretched(track, "Fill");
  AddImage(fill, Palette::kMint);
  auto* slider = track->AddComponent<Platform::UI::Slider>();
  slider->interactable = false;  // it shows progress; it is not a control
  // The slider shows its value by resizing this rect inside the track, so the bar only has to set
  // a value.
  slider->fillRect = fill->GetComponent<RectTransform>();
  bar->slider = slider;
  // The number squares sit 50 in from each end and are 90 wide, so the left one covers 5 to 95.
  // The 520 wide track, centred in 720, runs from 100 to 620 and leaves a gap of 5 on both sides.
  GameObject* current = MakeRect(root, "Current", {0.0f, 0.5f}, {50, 0}, {90, 80});
  AddImage(current, Palette::kMint);
  bar->currentLevelIndexText = AddText(MakeStretched(current, "Number"), "1", 44, Palette::kPanelDark);
  GameObject* next = MakeRect(root, "Next", {1.0f, 0.5f}, {-50, 0}, {90, 80});
  AddImage(next, Palette::kPanelDark);
  bar->nextLevelIndexText = AddText(MakeStretched(next, "Number"), "2", 44, Palette::kTextLight);
  return bar;
}

PanelsUI::GamePanel* BuildGamePanel(Platform::Scene& scene, GameObject* canvas) {
  GameObject* root = MakePanelRoot(canvas, "GamePanel", false);
  auto* panel = root->AddComponent<PanelsUI::GamePanel>();
  // Without registered settings the panel keeps its own default list of ids.
  if (const auto* developers = TovmarGame::Settings::DeveloperSettings::Current())
    panel->developerDeviceIds = developers->developerDeviceIds;

  // What belongs to the cutting line only; the shop hides it.
  GameObject* topArea = MakeStretched(root, "TopArea");
  GameObject* levelText = MakeRect(topArea, "LevelText", {0.5f, 1.0f}, {0, -205}, {480, 70});
  levelText->GetComponent<RectTransform>()->automationName = "level.text";
  panel->levelIndexText = AddText(levelText, "LEVEL 1", 52, Palette::kTextLight);
  panel->levelProgressBar = BuildProgressBar(topArea);

  // A child of the root and not of the top area, so it stays available when the shop hides that
  // area.
  GameObject* settings = MakeRect(root, "SettingsButton", {1.0f, 1.0f}, {1.0f, 1.0f}, {-40, -40}, {110, 110});
  panel->settingsButton = ButtonTo(settings, "settings.open", Palette::kPanelDark, "II", panel,
                                   [](PanelsUI::GamePanel& p) { p.SettingsButtonTapped(); });

  // Between the progress bar and the play area: it never covers the coins.
  GameObject* hint = MakeRect(topArea, "TapHint", {0.5f, 1.0f}, {0, -372}, {600, 56});
  AddText(hint, "TAP TO CUT FASTER", 40, Palette::kGold);
  // This field holds the tap hint. The full "TAP TO START" panel is a different object, which
  // BuildPanels gives to the menu manager.
  panel->tutorialPanel = hint;

  // Developer devices only: the mark, and under it the developer panel's
  // button. Holding the mark for a second of game time hides or shows the
  // button, for clean screen recordings.
  GameObject* device = MakeRect(root, "DeviceTest", {0.0f, 1.0f}, {0.0f, 1.0f}, {40, -40}, {140, 60});
  device->GetComponent<RectTransform>()->automationName = "dev.mark";
  // Invisible with an alpha of 0, yet it takes touches, so the whole 140 by 60 rect can be held
  // and not just the letters.
  AddImage(device, Color{0, 0, 0, 0}, true);
  AddText(device, "DEV", 40, Palette::kButtonOrange);
  device->AddComponent<TovmarGame::Editor::EditorButton>()->onPressedOverSeconds = &DeveloperChannels::Current().onMarkHeld;
  // The mark and the button below both start hidden. The panel gets pointers to them along with
  // the list of developer device ids.
  device->SetActive(false);
  panel->deviceTest = device;
  GameObject* editor = MakeRect(root, "EditorButton", {0.0f, 1.0f}, {0.0f, 1.0f}, {40, -120}, {140, 100});
  ButtonTo(editor, "dev.open", Palette::kButtonPurple, "TUNE", panel,
           [](PanelsUI::GamePanel& p) { p.EditorButtonTapped(); });
  editor->SetActive(false);
  panel->editorButton = editor;
  Platform::Ref<GameObject> editorRef(editor);
  // The listener sits on the mark, while the object it switches is the button. Each hold flips the
  // button's own active flag, so a second hold undoes the first.
  Listen(device, &DeveloperChannels::Current().onMarkHeld, [editorRef] {
    if (editorRef) editorRef->SetActive(!editorRef->activeSelf());
  });

  // BuildGameScene creates this panel before the UI. If it is not found, the field is left as it
  // was and building goes on.
  if (GameObject* money = scene.FindByName("MoneyPanel", true)) panel->diamondTransform = money->GetComponent<RectTransform>();
  return panel;
}

PanelsUI::TutorialPanel* BuildTutorialPanel(GameObject* canvas) {
  GameObject* root = MakePanelRoot(canvas, "TutorialPanel", false);
  AddText(MakeRect(root, "Tap", {0.5f, 0.5f}, {0, 60}, {700, 100}), "TAP TO START", 72, Palette::kTextLight);
  return root->AddComponent<PanelsUI::TutorialPanel>();
}

// A switch row: the label and a switch image, green and saying "ON" while
// on, covered by the red "OFF" mark while off.
Platform::UI::Image* BuildSwitch(GameObject* parent, const char* name, const char* automationName, const char* label,
                                 float y, PanelsUI::SettingsPanel* panel, void (PanelsUI::SettingsPanel::*tap)()) {
  // The button goes on the whole 480 by 130 row, so a tap on the label counts as well as one on
  // the switch.
  GameObject* go = MakeRect(parent, name, {0.5f, 0.5f}, {0, y}, {480, 130});
  go->GetComponent<RectTransform>()->automationName = automationName;
  AddImage(go, Palette::kButtonBlue, true);
  AddText(MakeRect(go, "Label", {0.0f, 0.5f}, {0.0f, 0.5f}, {40, 0}, {260, 100}), label, 52,
          Platform::Color::White(), Platform::UI::TextAnchor::MiddleLeft);
  GameObject* switchObject = MakeRect(go, "Switch", {1.0f, 0.5f}, {1.0f, 0.5f}, {-30, 0}, {140, 90});
  auto* image = AddImage(switchObject, Palette::kButtonGreen);
  // The "ON" is the switch's own text, under its first child, the opaque
  // red "OFF" mark.
  AddText(switchObject, "ON", 40, Platform::Color::White());
  // Children draw over their parent, so activating or deactivating this one object is enough to
  // change the look; the green image and its text stay as they are.
  GameObject* off = MakeStretched(switchObject, "Off");
  AddImage(off, kOffMark);
  AddText(MakeStretched(off, "Text"), "OFF", 40, Platform::Color::White());
  auto* button = go->AddComponent<Platform::UI::Button>();
  Platform::Ref<PanelsUI::SettingsPanel> ref(panel);
  // The member pointer chooses the panel method to call, which lets one builder serve both the
  // sound and the haptic row.
  button->onClick.AddListener([ref, tap] {
    if (ref) ((*ref).*tap)();
  });
  return image;
}

// The volume row: the label and a slider whose whole rect takes the
// pointer (a press sets the volume where it lands, a drag follows), drawn
// as a track with a mint fill up to the handle.
Platform::UI::Slider* BuildVolumeSlider(GameObject* parent, float y, PanelsUI::SettingsPanel* panel) {
  GameObject* row = MakeRect(parent, "Volume", {0.5f, 0.5f}, {0, y}, {480, 130});
  // A panel, not a button: rounded like the switch rows, with no pressed edge.
  AddImage(row, Palette::kButtonBlue, true)->sprite = "panel";
  AddText(MakeRect(row, "Label", {0.0f, 0.5f}, {0.0f, 0.5f}, {40, 0}, {240, 100}), "VOLUME", 52,
          Platform::Color::White(), Platform::UI::TextAnchor::MiddleLeft);
  // The touch area is 100 tall around a track of only 20, so a finger need not hit the thin line.
  // The slider component sits on this area for the same reason.
  GameObject* area = MakeRect(row, "Slider", {1.0f, 0.5f}, {1.0f, 0.5f}, {-40, 0}, {150, 100});
  area->GetComponent<RectTransform>()->automationName = "settings.volume";
  AddImage(area, Color{0, 0, 0, 0}, true);
  GameObject* track = MakeRect(area, "Track", {0.5f, 0.5f}, {0, 0}, {150, 20});
  AddImage(track, Palette::kPanelDark);
  GameObject* fill = MakeStretched(track, "Fill");
  AddImage(fill, Palette::kMint);
  // Created after the fill, so it is drawn on top of it. Its starting place at the left end is
  // provisional, since the slider moves it through handleRect.
  GameObject* handle = MakeRect(track, "Handle", {0.0f, 0.5f}, {0, 0}, {50, 50});
  AddImage(handle, Platform::Color::White())->sprite = "circle";
  auto* slider = area->AddComponent<Platform::UI::Slider>();
  slider->fillRect = fill->GetComponent<RectTransform>();
  slider->handleRect = handle->GetComponent<RectTransform>();
  Platform::Ref<PanelsUI::SettingsPanel> ref(panel);
  // Runs on every value change, so a single drag can call VolumeChanged many times; whatever is
  // added there should be cheap.
  slider->onValueChanged.AddListener([ref](float value) {
    if (ref) ref->VolumeChanged(value);
  });
  return slider;
}

PanelsUI::SettingsPanel* BuildSettingsPanel(GameObject* canvas) {
  GameObject* root = MakePanelRoot(canvas, "SettingsPanel", true);
  auto* panel = root->AddComponent<PanelsUI::SettingsPanel>();
  GameObject* box = MakeRect(root, "Box", {0.5f, 0.5f}, {0, 0}, {640, 920});
  AddImage(box, Palette::kBackdrop, true);
  AddText(MakeRect(box, "Title", {0.5f, 1.0f}, {0, -90}, {560, 100}), "SETTINGS", 64, Palette::kMint);
  // The rows are centred at 200, 40 and -120. With steps of 160 and a height of 130, a gap of 30
  // is left between them. The last row ends at -185 and the close button starts at -310, so one
  // more row does not fit without a taller box.
  panel->soundButtonImage = BuildSwitch(box, "Sound", "settings.sound", "SOUND", 200, panel,
                                        &PanelsUI::SettingsPanel::SoundButtonTapped);
  panel->hapticButtonImage = BuildSwitch(box, "Haptic", "settings.haptic", "HAPTIC", 40, panel,
                                         &PanelsUI::SettingsPanel::HapticButtonTapped);
  panel->volumeSlider = BuildVolumeSlider(box, -120, panel);
  GameObject* close = MakeRect(box, "Close", {0.5f, 0.0f}, {0, 90}, {360, 120});
  ButtonTo(close, "settings.close", Palette::kButtonGreen, "CLOSE", panel,
           [](PanelsUI::SettingsPanel& p) { p.CloseButtonTapped(); });

  panel->animator = root->AddComponent<Platform::Animator>();
  auto* animation = box->AddComponent<PanelsUI::PanelAnimation>();
  // The animator lives on the root and PanelAnimation on the box, and both the panel and the
  // animation must point at the same animator.
  animation->animator = panel->animator;
  Platform::Ref<PanelsUI::SettingsPanel> ref(panel);
  // Closing takes two steps: the button calls CloseButtonTapped, and the panel learns that the
  // animation is over only through this event. Without the link IsFinishAnimation would not be
  // called from here.
  animation->onCloseEnd.AddListener([ref](auto) {
    if (ref) ref->IsFinishAnimation();
  });
  // Hidden last, once all its parts are created and wired.
  root->SetActive(false);
  return panel;
}

// Shared by the success and failure panels. P needs a levelText field, and tap must be callable
// with a P&. The title passed in is the starting text, which the panel can replace through
// levelText.
template <class P, class F>
P* BuildLevelEndPanel(GameObject* canvas, const char* name, const char* title, Color titleColour,
                      const char* automationName, const char* label, F tap) {
  GameObject* root = MakePanelRoot(canvas, name, true);
  auto* panel = root->AddComponent<P>();
  GameObject* box = MakeRect(root, "Box", {0.5f, 0.5f}, {0, 0}, {760, 560});
  AddImage(box, Palette::kBackdrop, true);
  panel->levelText = AddText(MakeRect(box, "Title", {0.5f, 1.0f}, {0, -150}, {700, 120}), title, 72, titleColour);
  GameObject* button = MakeRect(box, "Button", {0.5f, 0.0f}, {0, 130}, {420, 140});
  ButtonTo(button, automationName, Palette::kButtonGreen, label, panel, tap);
  root->SetActive(false);
  return panel;
}

// Each panel is assigned to the menu manager before the level channels are connected, so no level
// event can reach a manager that is only partly filled in.
void BuildPanels(Platform::Scene& scene) {
  GameObject* canvas = MakeCanvas(scene, "PanelsCanvas", kPanelsSortingOrder);
  GameObject* managerObject = scene.CreateGameObject("MenuManager");
  auto* menu = managerObject->AddComponent<MenuManager>();
  menu->gamePanel = BuildGamePanel(scene, canvas);
  menu->tutorialPanel = BuildTutorialPanel(canvas);
  menu->levelSucceededPanel = BuildLevelEndPanel<PanelsUI::LevelSucceededPanel>(
      canvas, "LevelSucceededPanel", "LEVEL COMPLETE", Palette::kMint, "level.next", "NEXT",
      [](PanelsUI::LevelSucceededPanel& p) { p.NextButtonTapped(); });
  menu->levelFailedPanel = BuildLevelEndPanel<PanelsUI::LevelFailedPanel>(
      canvas, "LevelFailedPanel", "LEVEL FAILED", Palette::kButtonOrange, "level.retry", "TRY AGAIN",
      [](PanelsUI::LevelFailedPanel& p) { p.TryAgainButtonTapped(); });
  menu->settingsPanel = BuildSettingsPanel(canvas);

  LevelChannels& channels = LevelChannels::Current();
  ListenWith(menu, &channels.onLevelLoad, [](MenuManager& m) { m.OnLevelLoad(); });
  ListenWith(menu, &channels.onLevelStart, [](MenuManager& m) { m.OnLevelStart(); });
  ListenWith(menu, &channels.onLevelSuccess, [](MenuManager& m) { m.OnLevelSuccess(); });
  ListenWith(menu, &channels.onLevelFail, [](MenuManager& m) { m.OnLevelFail(); });

  auto* ui = scene.CreateGameObject("UIController")->AddComponent<PanelsUI::UIController>();
  // The UI controller listens to level loads only; the menu manager also follows start, success
  // and failure.
  ListenWith(ui, &channels.onLevelLoad, [](PanelsUI::UIController& c) { c.OnLevelLoad(); });
}

}  // namespace

void BuildGameUI(Platform::Scene& scene) {
  BuildAnalytics(scene);
  BuildSoundAndHaptics(scene);
  BuildPanels(scene);
}

}  // namespace Content
