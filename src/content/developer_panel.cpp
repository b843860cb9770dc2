/*
 * Builds the developer panel's object tree under the scene's "PanelsCanvas": a keypad login page
 * and a home page with game, camera, device and log views behind four tabs. Each builder creates
 * the rects, adds the component that does the work, fills that component's fields and, where a
 * caller must link it, returns it. Clicks travel through EditorControl to a component, and the
 * step and smoothing fields write into CameraSettings through listeners. The menu manager and the
 * canvas must already be in the scene, and the camera rig must already be built, because its
 * cameras become buttons. The finished panel is left inactive and handed to the menu manager.
 */
#include "content/developer_panel.h"

#include <string>
#include <vector>

#include "content/palette.h"
#include "content/ui_builder.h"
#include "devpanel/camera_settings.h"
#include "devpanel/debug_window.h"
#include "devpanel/developer_settings.h"
#include "devpanel/editor_input_field.h"
#include "devpanel/editor_panel.h"
#include "devpanel/editor_profiler.h"
#include "devpanel/page_tab.h"
#include "devpanel/range_input_field.h"
#include "devpanel/saved_camera_offsets.h"
#include "platform/core/scene.h"
#include "platform/render/virtual_camera.h"
#include "platform/services/log_console.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "services/menu_manager.h"

namespace Content {

using namespace UIBuilder;

namespace {

namespace Editor = TovmarGame::Editor;
using Platform::UI::RectTransform;
using Platform::UI::Text;
using Platform::UI::TextAnchor;

// Partly transparent, so the game still shows dimly behind the panel.
constexpr Color kEditorDim{0.0f, 0.0f, 0.0f, 0.75f};
// The alpha of 0.55 lets the entered characters show through this red while it covers the entry
// box.
constexpr Color kWrongEntry{0.90f, 0.20f, 0.20f, 0.55f};
constexpr int kEditorTextSize = 40;
// The camera page's tuning ranges.
constexpr float kDefaultOffsetStep = 0.1f;
// The step ranges from 0.1, which is also its default, up to this value.
constexpr float kMaxOffsetStep = 2.0f;
// Must stay between 0 and kMaxCameraSmoothing, since it is the slider's starting value: 4 on a
// scale of 0 to 20 is one fifth of the way along.
constexpr float kDefaultCameraSmoothing = 4.0f;
constexpr float kMaxCameraSmoothing = 20.0f;

// A button whose click reaches `action` on `component` while it lives.
template <class T, class F>
GameObject* EditorControl(GameObject* parent, const char* objectName, std::string automationName, Vector2 anchor, Vector2 pos,
                   Vector2 size, Color colour, std::string label, T* component, F action) {
  GameObject* go = MakeRect(parent, objectName, anchor, pos, size);
  // T is deduced from the component pointer, so the action is a lambda taking that component by
  // reference. The click comes long after the builder has returned, so actions must capture by
  // value (a digit, an index, a Ref) and not refer to the builder's locals.
  ButtonTo(go, std::move(automationName), colour, std::move(label), component, action);
  return go;
}

Text* EditorLabel(GameObject* parent, const char* name, Vector2 anchor, Vector2 pos, Vector2 size, std::string text,
            int fontSize = kEditorTextSize, Color colour = Palette::kTextLight, TextAnchor align = TextAnchor::MiddleLeft) {
  return AddText(MakeRect(parent, name, anchor, pos, size), std::move(text), fontSize, colour, align, false);
}

// A label whose text is filled in while the panel runs. It starts empty, so a caller that wants
// something shown before the first update sets the text itself, as the offset rows do with "0".
// The automation name goes on the RectTransform that MakeRect gave the object.
Text* NamedEditorLabel(GameObject* parent, const char* name, std::string automationName, Vector2 anchor, Vector2 pos,
                 Vector2 size, int fontSize = kEditorTextSize, TextAnchor align = TextAnchor::MiddleLeft) {
  Text* text = EditorLabel(parent, name, anchor, pos, size, "", fontSize, Palette::kTextLight, align);
  text->gameObject()->GetComponent<RectTransform>()->automationName = std::move(automationName);
  return text;
}

// ---- keypad ---------------------------------------------------------------

Editor::EditorLogin* BuildLogin(GameObject* root) {
  GameObject* page = MakeStretched(root, "LoginPage");
  auto* login = page->AddComponent<Editor::EditorLogin>();
  // Without developer settings the login keeps the password value it was constructed with.
  if (const auto* settings = TovmarGame::Settings::DeveloperSettings::Current()) login->password = settings->password;
  GameObject* box = MakeRect(page, "Box", {0.5f, 0.5f}, {0, -40}, {720, 1180});
  AddImage(box, Palette::kBackdrop, true);
  EditorLabel(box, "Title", {0.5f, 1.0f}, {0, -80}, {640, 90}, "DEVELOPER", 60, Palette::kMint, TextAnchor::MiddleCenter);

  GameObject* entry = MakeRect(box, "Entry", {0.5f, 1.0f}, {0, -200}, {600, 110});
  AddImage(entry, Palette::kPanelDark);
  login->virtualPassword = NamedEditorLabel(entry, "Stars", "dev.entry", {0.5f, 0.5f}, {0, 0}, {580, 100}, 64,
                                      TextAnchor::MiddleCenter);
  // Stretched over the entry box and switched off here; the login holds it through wrongEffect.
  GameObject* wrong = MakeStretched(entry, "WrongEffect");
  AddImage(wrong, kWrongEntry);
  wrong->SetActive(false);
  login->wrongEffect = wrong;

  // 1 2 3 / 4 5 6 / 7 8 9 / remove 0 OK
  constexpr float kKey = 180, kGap = 24;
  // Cell centres relative to the middle of the box, 204 units apart. Column 1 is centred; row 0 is
  // at y = 130 and row 3 at 130 - 612 = -482, whose key ends at -572, still inside the box's lower
  // edge at -590.
  const auto keyAt = [&](int column, int row) -> Vector2 {
    return {(column - 1) * (kKey + kGap), 130 - row * (kKey + kGap)};
  };
  for (int digit = 0; digit <= 9; ++digit) {
    // Digits 1 to 9 fill three rows from the top: 5 gives column 4 % 3 = 1 and row 4 / 3 = 1. Zero
    // needs its own case, because (0 - 1) % 3 is -1 in C++; it goes in the middle of the last row,
    // between DEL and OK.
    const int column = digit == 0 ? 1 : (digit - 1) % 3;
    const int row = digit == 0 ? 3 : (digit - 1) / 3;
    const std::string d = std::to_string(digit);
    // The digit is captured by value, so each key keeps its own number after the loop has moved
    // on.
    EditorControl(box, ("Key" + d).c_str(), "dev.key." + d, {0.5f, 0.5f}, keyAt(column, row), {kKey, kKey},
           Palette::kButtonBlue, d, login, [digit](Editor::EditorLogin& l) { l.OnPressedKey(digit); });
  }
  EditorControl(box, "Remove", "dev.remove", {0.5f, 0.5f}, keyAt(0, 3), {kKey, kKey}, Palette::kButtonOrange, "DEL", login,
         [](Editor::EditorLogin& l) { l.OnRemoveButton(); });
  EditorControl(box, "Ok", "dev.ok", {0.5f, 0.5f}, keyAt(2, 3), {kKey, kKey}, Palette::kButtonGreen, "OK", login,
         [](Editor::EditorLogin& l) { l.OnOkayButton(); });
  return login;
}

// ---- game view ------------------------------------------------------------

Editor::EditorGameSettings* BuildGameView(GameObject* view, Editor::EditorPanel* panel) {
  auto* game = view->AddComponent<Editor::EditorGameSettings>();
  EditorLabel(view, "Title", {0.5f, 1.0f}, {0, -60}, {900, 80}, "LOAD A LEVEL", 48, Palette::kMint, TextAnchor::MiddleCenter);
  GameObject* box = MakeRect(view, "Levels", {0.5f, 1.0f}, {0, -190}, {620, 110});
  box->GetComponent<RectTransform>()->automationName = "dev.level";
  AddImage(box, Palette::kPanelDark, true);
  auto* dropdown = box->AddComponent<Platform::UI::Dropdown>();
  dropdown->captionText = EditorLabel(box, "Caption", {0.5f, 0.5f}, {0, 0}, {580, 100}, "", kEditorTextSize, Palette::kTextLight,
                                TextAnchor::MiddleCenter);
  game->levelsDropdown = dropdown;
  EditorControl(view, "Previous", "dev.level.prev", {0.5f, 1.0f}, {-400, -190}, {110, 110}, Palette::kButtonBlue, "<",
         dropdown, [](Platform::UI::Dropdown& d) { d.SetValue(d.value() - 1); });
  EditorControl(view, "Next", "dev.level.next", {0.5f, 1.0f}, {400, -190}, {110, 110}, Palette::kButtonBlue, ">", dropdown,
         [](Platform::UI::Dropdown& d) { d.SetValue(d.value() + 1); });
  // LOAD calls the panel and not this view's component. The panel can reach the chosen level
  // because BuildHome stores the component returned here in panel->gameSettings.
  EditorControl(view, "Load", "dev.level.load", {0.5f, 1.0f}, {0, -340}, {420, 120}, Palette::kButtonGreen, "LOAD", panel,
         [](Editor::EditorPanel& p) { p.LoadLevelButtonTapped(); });
  return game;
}

// ---- camera view ----------------------------------------------------------

void BuildOffsetRow(GameObject* view, Editor::CameraSettings* settings, int index, float y) {
  // Index must be 0, 1 or 2. It picks the axis name here and is also what the minus and plus
  // buttons hand to CameraSettings.
  static constexpr const char* kAxes[] = {"x", "y", "z"};
  const std::string axis = kAxes[index];
  GameObject* row = MakeRect(view, ("Offset" + axis).c_str(), {0.5f, 1.0f}, {0, y}, {900, 110});
  EditorLabel(row, "Axis", {0.0f, 0.5f}, {60, 0}, {120, 100}, axis, 48, Palette::kGold);
  Editor::Offset offset;
  offset.offsetName = axis;
  offset.text = NamedEditorLabel(row, "Value", "dev.offset." + axis, {0.5f, 0.5f}, {0, 0}, {300, 100}, 48,
                           TextAnchor::MiddleCenter);
  offset.text->text = "0";
  // The rows must be built in the order 0, 1, 2: appending is what makes a row's place in offsets
  // equal to the index its buttons send.
  settings->offsets.push_back(offset);
  EditorControl(row, "Minus", "dev.offset." + axis + ".minus", {0.5f, 0.5f}, {-260, 0}, {120, 100}, Palette::kButtonOrange,
         "-", settings, [index](Editor::CameraSettings& s) { s.OnOffsetDecrease(index); });
  EditorControl(row, "Plus", "dev.offset." + axis + ".plus", {0.5f, 0.5f}, {260, 0}, {120, 100}, Palette::kButtonGreen, "+",
         settings, [index](Editor::CameraSettings& s) { s.OnOffsetIncrease(index); });
}

// The offset step as a number with minus and plus.
void BuildStepField(GameObject* view, Editor::CameraSettings* settings, float y) {
  GameObject* row = MakeRect(view, "Step", {0.5f, 1.0f}, {0, y}, {900, 110});
  auto* field = row->AddComponent<Editor::EditorInputField>();
  field->title = "STEP";
  // Copied once, so rateOfChange has to be set before this field is built. From then on changes
  // flow from the field to the settings.
  field->value = settings->rateOfChange;
  field->changeRatio = kDefaultOffsetStep;
  field->minValue = kDefaultOffsetStep;
  field->maxValue = kMaxOffsetStep;
  field->titleTxtMesh = EditorLabel(row, "Title", {0.0f, 0.5f}, {130, 0}, {240, 100}, "", kEditorTextSize);
  field->valueTxtMesh = NamedEditorLabel(row, "Value", "dev.step", {0.5f, 0.5f}, {60, 0}, {200, 100}, 44,
                                   TextAnchor::MiddleCenter);
  EditorControl(row, "Minus", "dev.step.minus", {0.5f, 0.5f}, {-120, 0}, {110, 100}, Palette::kButtonOrange, "-", field,
         [](Editor::EditorInputField& f) { f.OnDecreaseButtonTapped0(); });
  EditorControl(row, "Plus", "dev.step.plus", {0.5f, 0.5f}, {240, 0}, {110, 100}, Palette::kButtonGreen, "+", field,
         [](Editor::EditorInputField& f) { f.OnIncreaseButtonTapped0(); });
  // The settings sit on a separate scene object, so their lifetime is not tied to this field's.
  // The listener therefore keeps a Ref and checks it before writing.
  Platform::Ref<Editor::CameraSettings> ref(settings);
  field->onValueChanged.AddListener([ref](float v) {
    if (ref) ref->rateOfChange = v;
  });
}

// How fast the camera approaches the edited offset: a slider, its number
// and a reset.
void BuildSmoothingField(GameObject* view, Editor::CameraSettings* settings, float y) {
  GameObject* row = MakeRect(view, "Smoothing", {0.5f, 1.0f}, {0, y}, {900, 110});
  auto* field = row->AddComponent<Editor::RangeInputField>();
  field->title = "SMOOTH";
  // Like the step field, this takes its starting value from the settings, so smootherSpeed must
  // already hold its default.
  field->initialValue = settings->smootherSpeed;
  field->sliderMinValue = 0;
  field->sliderMaxValue = kMaxCameraSmoothing;
  field->titleText = EditorLabel(row, "Title", {0.0f, 0.5f}, {130, 0}, {240, 100}, "", kEditorTextSize);

  GameObject* area = MakeRect(row, "Slider", {0.5f, 0.5f}, {-10, 0}, {260, 100});
  area->GetComponent<RectTransform>()->automationName = "dev.smoothing";
  // An invisible image that takes presses. It makes the full 260 by 100 area respond to the
  // finger, where the visible track is just 20 high.
  AddImage(area, Color{0, 0, 0, 0}, true);
  GameObject* track = MakeRect(area, "Track", {0.5f, 0.5f}, {0, 0}, {260, 20});
  AddImage(track, Palette::kPanelDark);
  GameObject* fill = MakeStretched(track, "Fill");
  AddImage(fill, Palette::kMint);
  auto* slider = area->AddComponent<Platform::UI::Slider>();
  slider->fillRect = fill->GetComponent<RectTransform>();
  field->slider = slider;

  GameObject* textBox = MakeRect(row, "Text", {0.5f, 0.5f}, {220, 0}, {140, 100});
  textBox->GetComponent<RectTransform>()->automationName = "dev.smoothing.text";
  AddImage(textBox, Palette::kPanelDark, true);
  auto* input = textBox->AddComponent<Platform::UI::InputField>();
  input->contentType = Platform::UI::InputField::ContentType::DecimalNumber;
  input->characterLimit = 6;
  input->textComponent = EditorLabel(textBox, "Value", {0.5f, 0.5f}, {0, 0}, {130, 100}, "", 40, Palette::kTextLight,
                               TextAnchor::MiddleCenter);
  field->inputField = input;

  GameObject* reset = MakeRect(row, "Reset", {0.5f, 0.5f}, {380, 0}, {120, 100});
  // No action is attached here: the button is handed to the RangeInputField, which holds it beside
  // its slider and text box.
  field->resetButton = AddButton(reset, "dev.smoothing.reset", Palette::kButtonBlue);
  ButtonLabel(reset)->text = "R";

  Platform::Ref<Editor::CameraSettings> ref(settings);
  field->onRangeInputFieldChanged.AddListener([ref](Editor::RangeInputField* f) {
    if (ref) ref->smootherSpeed = f->Value();
  });
}

// Every view of the rig: the cutting line's, one per platform size, and the shop's.
std::vector<Platform::VirtualCamera*> RigCameras(const CameraRig& rig) {
  std::vector<Platform::VirtualCamera*> cameras;
  // Empty entries are skipped, so callers may use every returned pointer without a null check.
  for (Platform::VirtualCamera* camera : rig.sizes)
    if (camera) cameras.push_back(camera);
  // The cutting camera is the first size's own camera, so it is added just when no size camera was
  // found; otherwise it would be listed twice.
  if (cameras.empty() && rig.cutting) cameras.push_back(rig.cutting);
  if (rig.shop) cameras.push_back(rig.shop);
  return cameras;
}

// The settings live outside the panel: the camera goes on approaching the
// edited offset once the panel is closed and the game runs again.
void BuildCameraView(GameObject* view, const CameraRig& rig) {
  auto* settings = view->scene()->CreateGameObject("CameraSettings")->AddComponent<Editor::CameraSettings>();
  // Both defaults must be set before BuildStepField and BuildSmoothingField run, because those
  // copy them as their starting values.
  settings->rateOfChange = kDefaultOffsetStep;
  settings->smootherSpeed = kDefaultCameraSmoothing;
  EditorLabel(view, "Title", {0.5f, 1.0f}, {0, -60}, {900, 80}, "CAMERA OFFSET", 48, Palette::kMint, TextAnchor::MiddleCenter);
  settings->activeCameraText = NamedEditorLabel(view, "Active", "dev.camera.name", {0.5f, 1.0f}, {0, -140}, {900, 70}, 40,
                                          TextAnchor::MiddleCenter);
  settings->activeCameraText->text = "choose a camera";
  // One button per view of the rig (each platform size has its own), four to a row.
  constexpr int kPerRow = 4;
  const std::vector<Platform::VirtualCamera*> cameras = RigCameras(rig);
  int placed = 0;
  for (Platform::VirtualCamera* camera : cameras) {
    const std::string name = camera->gameObject()->name();
    // The button holds a Ref, not the raw pointer, so a click after the camera has been destroyed
    // does nothing.
    Platform::Ref<Platform::VirtualCamera> target(camera);
    // Buttons are 220 by 80 on a 230 by 90 pitch, which leaves gaps of 10. The sixth camera, with
    // placed = 5, lands in column 1 of row 1: x = -345 + 230 = -115, y = -240 - 90 = -330.
    const float x = -345.0f + 230.0f * static_cast<float>(placed % kPerRow);
    const float y = -240.0f - 90.0f * static_cast<float>(placed / kPerRow);
    EditorControl(view, name.c_str(), "dev.camera." + name, {0.5f, 1.0f}, {x, y}, {220, 80}, Palette::kButtonPurple, name,
           settings, [target](Editor::CameraSettings& s) {
             if (target) s.SetVirtualCamera(target.get());
           });
    ++placed;
  }
  const float below = -240.0f - 90.0f * static_cast<float>((placed + kPerRow - 1) / kPerRow) - 40.0f;
  for (int i = 0; i < 3; ++i) BuildOffsetRow(view, settings, i, below - 130.0f * i);
  EditorControl(view, "Save", "dev.camera.save", {0.5f, 1.0f}, {0, below - 390.0f}, {420, 110}, Palette::kButtonGreen, "SAVE", settings,
         [](Editor::CameraSettings& s) { s.SaveActiveCameraOffset(); });
  BuildStepField(view, settings, -900);
  BuildSmoothingField(view, settings, -1030);
}

// ---- device and log views ---------------------------------------------------

void BuildDeviceView(GameObject* view) {
  auto* profiler = view->AddComponent<Editor::EditorProfiler>();
  EditorLabel(view, "Title", {0.5f, 1.0f}, {0, -60}, {900, 80}, "DEVICE", 48, Palette::kMint, TextAnchor::MiddleCenter);
  // Pairs a caption with the profiler field that shows its value. The pointer to member lets one
  // loop fill six different fields; a new row needs an entry here and a matching Ref<Text> in
  // EditorProfiler.
  struct Row {
    const char* label;
    const char* name;
    Platform::Ref<Text> Editor::EditorProfiler::*text;
  };
  const Row rows[] = {{"Model", "model", &Editor::EditorProfiler::deviceModelText},
                      {"Type", "type", &Editor::EditorProfiler::deviceTypeText},
                      {"Name", "name", &Editor::EditorProfiler::deviceNameText},
                      {"Graphics MB", "gpu", &Editor::EditorProfiler::graphicsMemorySizeText},
                      {"Scene", "scene", &Editor::EditorProfiler::currentSceneText},
                      {"FPS", "fps", &Editor::EditorProfiler::fpsText}};
  float y = -170;
  for (const Row& r : rows) {
    EditorLabel(view, r.name, {0.5f, 1.0f}, {-260, y}, {360, 80}, r.label, kEditorTextSize, Palette::kTextDim);
    // The ->* picks the field named by the row. The row's short name also ends the automation
    // name, as in "dev.device.fps".
    profiler->*r.text = NamedEditorLabel(view, r.label, std::string("dev.device.") + r.name, {0.5f, 1.0f}, {180, y},
                                   {520, 80});
    y -= 100;
  }
}

void BuildLogView(GameObject* view) {
  EditorLabel(view, "Title", {0.5f, 1.0f}, {0, -60}, {900, 80}, "LOG", 48, Palette::kMint, TextAnchor::MiddleCenter);
  GameObject* window = MakeRect(view, "Console", {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -120}, {940, 1180});
  AddImage(window, Palette::kPanelDark);
  // The console sits on the same object it is given as its window, and the view's DebugWindow gets
  // a pointer to it below.
  auto* console = window->AddComponent<Platform::LogConsole>();
  console->window = window;
  console->output = NamedEditorLabel(window, "Lines", "dev.log", {0.5f, 0.5f}, {0, 0}, {900, 1140}, 26,
                               TextAnchor::UpperLeft);
  view->AddComponent<Editor::DebugWindow>()->debugManager = console;
}

// ---- home -----------------------------------------------------------------

Editor::EditorHome* BuildHome(GameObject* root, Editor::EditorPanel* panel, const CameraRig& rig) {
  GameObject* page = MakeStretched(root, "HomePage");
  auto* home = page->AddComponent<Editor::EditorHome>();
  GameObject* box = MakeRect(page, "Box", {0.5f, 0.5f}, {0, -60}, {1000, 1500});
  AddImage(box, Palette::kBackdrop, true);
  struct View {
    const char* title;
    const char* name;
  };
  // The order matters: a position here is the index the tab sends to OnPageChange, and the calls
  // after the loop fill views[0] to views[3] by the same positions.
  constexpr View kViews[] = {{"GAME", "game"}, {"CAMERA", "camera"}, {"DEVICE", "device"}, {"LOG", "log"}};
  float x = -375;
  for (int i = 0; i < 4; ++i) {
    GameObject* view = MakeStretched(box, kViews[i].title);
    view->SetActive(false);
    home->views.push_back({kViews[i].title, view});
    // Tabs are children of the page and not of a view, so hiding a view leaves them in place. They
    // stand above the box: its top edge is at -60 + 750 = 690 and the tabs' lower edge at 770 - 50
    // = 720.
    GameObject* tab = EditorControl(page, kViews[i].title, std::string("dev.page.") + kViews[i].name, {0.5f, 0.5f},
                             {x, 770}, {230, 100}, Palette::kButtonBlue, kViews[i].title, home,
                             [i](Editor::EditorHome& h) { h.OnPageChange(i); });
    auto* lit = tab->AddComponent<Editor::PageTab>();
    lit->home = home;
    lit->index = i;
    lit->image = tab->GetComponent<Platform::UI::Image>();
    lit->shownColor = Palette::kMint;
    // The same blue the button was built with, so the tab of a hidden view keeps its original
    // look.
    lit->hiddenColor = Palette::kButtonBlue;
    x += 250;
  }
  panel->gameSettings = BuildGameView(home->views[0].view.get(), panel);
  BuildCameraView(home->views[1].view.get(), rig);
  BuildDeviceView(home->views[2].view.get());
  BuildLogView(home->views[3].view.get());
  // The login page is left active while this one is switched off, so the panel as built starts at
  // the keypad.
  page->SetActive(false);
  return home;
}

// Kept on its own scene object, apart from the panel, and given the same camera list as the camera
// view's buttons.
void BuildSavedOffsets(Platform::Scene& scene, const CameraRig& rig) {
  auto* saved = scene.CreateGameObject("SavedCameraOffsets")->AddComponent<Editor::SavedCameraOffsets>();
  for (Platform::VirtualCamera* camera : RigCameras(rig)) saved->cameras.emplace_back(camera);
}

}  // namespace

// Call once the scene has its menu manager, its "PanelsCanvas" and the rig's cameras. If the
// manager or the canvas is absent no panel is made, but the saved offsets object still is, which
// is why it is built before that check.
void BuildDeveloperPanel(Platform::Scene& scene, const CameraRig& rig) {
  BuildSavedOffsets(scene, rig);
  auto* menu = scene.FindFirst<TovmarGame::Managers::MenuManager>(true);
  GameObject* canvas = scene.FindByName("PanelsCanvas", true);
  if (!menu || !canvas) return;

  GameObject* root = MakeStretched(canvas, "EditorPanel");
  AddImage(root, kEditorDim, true);  // nothing under the panel can be pressed
  auto* panel = root->AddComponent<Editor::EditorPanel>();
  panel->loginPage = BuildLogin(root);
  // The panel component must exist by now: BuildHome wires the LOAD button to it and sets its
  // gameSettings.
  panel->homePage = BuildHome(root, panel, rig);
  // A child of the root and not of either page, so the panel can be closed from the keypad as well
  // as from the home page.
  EditorControl(root, "Close", "dev.close", {0.5f, 0.0f}, {0, 80}, {360, 110}, Palette::kButtonOrange, "CLOSE", panel,
         [](Editor::EditorPanel& p) { p.CloseButtonTapped(); });
  root->SetActive(false);
  // The root is inactive by now, so this pointer is how the menu manager reaches the panel to open
  // it.
  menu->editorPanel = panel;
}

}  // namespace Content
