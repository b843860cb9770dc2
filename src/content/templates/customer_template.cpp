/*
 * Assembles a shop customer under one root: a collider and body for physics, the Customer
 * component, and as children every person model, the price and reward signs and the VIP extras.
 * Each builder stores the objects it makes in Customer's or PersonMotion's fields, so those
 * components reach their parts without searching by name. The people and sign groups are built up
 * front and left inactive, so a freshly built customer shows nothing until one of them is switched
 * on.
 */
#include "content/templates/customer_template.h"

#include <array>
#include <string>

#include "content/palette.h"
#include "content/person_motion.h"
#include "content/templates/mesh_parts.h"
#include "content/ui_builder.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/world_anchor.h"
#include "shop/customer.h"

namespace Content::Templates {

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::MeshKind;
using Platform::Vector3;

// The colours that set one person apart. The shirt colour also covers the arms, and for a VIP with
// a hat the hair colour also paints the hat.
struct PersonLook {
  Color shirt;
  Color trousers;
  Color skin;
  Color hair;
  bool longHair;
};

// Eight everyday customers, told apart by shirt first, then hair and skin.
constexpr std::array<PersonLook, Game::Scripts::Play::Customer::kDefaultModelCount> kPeople = {{
    {{0.86f, 0.30f, 0.28f}, {0.20f, 0.24f, 0.36f}, {0.96f, 0.80f, 0.66f}, {0.30f, 0.20f, 0.12f}, false},
    {{0.25f, 0.52f, 0.88f}, {0.28f, 0.26f, 0.24f}, {0.78f, 0.56f, 0.40f}, {0.10f, 0.08f, 0.07f}, true},
    {{0.30f, 0.72f, 0.40f}, {0.36f, 0.30f, 0.24f}, {0.55f, 0.38f, 0.26f}, {0.12f, 0.10f, 0.08f}, false},
    {{0.96f, 0.62f, 0.20f}, {0.22f, 0.28f, 0.30f}, {0.98f, 0.86f, 0.74f}, {0.85f, 0.66f, 0.30f}, true},
    {{0.62f, 0.40f, 0.86f}, {0.18f, 0.18f, 0.22f}, {0.86f, 0.66f, 0.50f}, {0.45f, 0.26f, 0.14f}, false},
    {{0.20f, 0.70f, 0.72f}, {0.40f, 0.34f, 0.28f}, {0.42f, 0.28f, 0.20f}, {0.06f, 0.05f, 0.05f}, true},
    {{0.96f, 0.84f, 0.28f}, {0.24f, 0.30f, 0.44f}, {0.94f, 0.76f, 0.60f}, {0.70f, 0.22f, 0.12f}, false},
    {{0.94f, 0.50f, 0.66f}, {0.30f, 0.26f, 0.34f}, {0.70f, 0.50f, 0.36f}, {0.20f, 0.14f, 0.10f}, true},
}};

// VIPs wear a dark suit with a gold tie and a top hat or a crown.
constexpr std::array<PersonLook, 2> kVips = {{
    {{0.12f, 0.12f, 0.16f}, {0.10f, 0.10f, 0.13f}, {0.95f, 0.80f, 0.66f}, {0.08f, 0.08f, 0.09f}, false},
    {{0.40f, 0.12f, 0.46f}, {0.16f, 0.10f, 0.20f}, {0.66f, 0.46f, 0.32f}, {0.10f, 0.07f, 0.06f}, false},
}};

constexpr Color kEyes{0.07f, 0.07f, 0.09f};
constexpr Color kSignGreen{0.26f, 0.78f, 0.40f};
constexpr Color kSignGray{0.46f, 0.50f, 0.54f};
constexpr Color kVipPurple{0.66f, 0.36f, 0.96f};

// Heights on the customer, from its feet.
constexpr float kHip = 0.20f;
// Arms are 0.17 long, so they hang from 0.40 to 0.23, ending just above the hip at 0.20.
constexpr float kShoulder = 0.40f;
constexpr float kHead = 0.49f;
// The plate is 0.075 tall and centred here, so it spans roughly 0.68 to 0.76, above the head,
// whose centre is at 0.49.
constexpr float kPriceSign = 0.72f;
// Low enough that the reward line sits under the price plate instead of overlapping it.
constexpr float kRewardSign = 0.63f;

// Adds one unrotated mesh. The default glow is black, which adds no light, so only parts that pass
// a glow colour shine.
GameObject* Part(GameObject* parent, const char* name, MeshKind kind, Vector3 at, Vector3 size, Color colour,
                 Color glow = {0, 0, 0, 1}) {
  return AddMesh(parent, name, {kind, at, size, {0, 0, 0}, colour, glow});
}

// A limb: a pivot at the joint, the mesh hanging below it.
GameObject* Limb(GameObject* parent, const char* name, Vector3 joint, float length, float thickness, Color colour) {
  // Turning this pivot swings the whole limb about its joint, because the mesh is its child. The
  // mesh centre is half a length down: a leg of 0.20 on a hip at 0.20 is centred at 0.10 and
  // reaches the feet at 0.
  GameObject* pivot = AddEmpty(parent, name, joint);
  Part(pivot, "Mesh", MeshKind::Capsule, {0, -length * 0.5f, 0}, {thickness, length * 0.5f, thickness}, colour);
  return pivot;
}

// Builds one complete model and returns it inactive. The vipKind argument matters only when vip is
// true: 0 gives the top hat, any other value the crown.
GameObject* BuildPerson(GameObject* root, const std::string& name, const PersonLook& look, bool vip, int vipKind) {
  GameObject* model = AddEmpty(root, name);
  model->AddComponent<Platform::Animator>();
  auto* motion = model->AddComponent<PersonMotion>();
  motion->leftLeg = Limb(model, "LeftLeg", {0.035f, kHip, 0}, kHip, 0.05f, look.trousers);
  motion->rightLeg = Limb(model, "RightLeg", {-0.035f, kHip, 0}, kHip, 0.05f, look.trousers);
  // Torso, head and arms hang from this separate node while the legs hang from the model, so
  // moving the body carries the upper parts along and leaves the feet where they are.
  GameObject* body = AddEmpty(model, "Body");
  motion->body = body;
  Part(body, "Torso", MeshKind::Capsule, {0, 0.31f, 0}, {0.13f, 0.11f, 0.09f}, look.shirt);
  motion->leftArm = Limb(body, "LeftArm", {0.08f, kShoulder, 0}, 0.17f, 0.04f, look.shirt);
  motion->rightArm = Limb(body, "RightArm", {-0.08f, kShoulder, 0}, 0.17f, 0.04f, look.shirt);
  Part(body, "Head", MeshKind::Sphere, {0, kHead, 0}, Vector3(0.1f), look.skin);
  // Slightly wider than the head but flattened, raised and shifted back, so it caps the skull and
  // leaves the face at the front uncovered.
  Part(body, "Hair", MeshKind::Sphere, {0, kHead + 0.02f, -0.01f}, {0.105f, 0.07f, 0.1f}, look.hair);
  if (look.longHair) Part(body, "LongHair", MeshKind::Box, {0, kHead - 0.03f, -0.035f}, {0.1f, 0.08f, 0.03f}, look.hair);
  // Eyes on the front (+z): the way the customer faces.
  Part(body, "LeftEye", MeshKind::Sphere, {0.02f, kHead + 0.005f, 0.047f}, Vector3(0.016f), kEyes);
  Part(body, "RightEye", MeshKind::Sphere, {-0.02f, kHead + 0.005f, 0.047f}, Vector3(0.016f), kEyes);
  if (vip) {
    // The torso is 0.09 deep, so its front lies at 0.045. The tie spans 0.042 to 0.052, which
    // sinks its back into the shirt and leaves its front visible.
    Part(body, "Tie", MeshKind::Box, {0, 0.33f, 0.047f}, {0.022f, 0.1f, 0.01f}, Palette::kGold, {0.2f, 0.15f, 0});
    if (vipKind == 0) {
      Part(body, "HatBrim", MeshKind::Cylinder, {0, kHead + 0.05f, 0}, {0.14f, 0.006f, 0.14f}, look.hair);
      Part(body, "HatTop", MeshKind::Cylinder, {0, kHead + 0.095f, 0}, {0.085f, 0.045f, 0.085f}, look.hair);
    } else {
      Part(body, "Crown", MeshKind::Cylinder, {0, kHead + 0.06f, 0}, {0.08f, 0.025f, 0.08f}, Palette::kGold,
           {0.25f, 0.18f, 0});
    }
  }
  // All the models stand on the same spot under the root, so they would overlap if they started
  // visible.
  model->SetActive(false);
  return model;
}

// A plate with its text in front of it, facing the viewer when the customer does.
GameObject* SignPlate(GameObject* parent, const char* name, Color colour) {
  return Part(parent, name, MeshKind::Box, {0, 0, 0}, {0.17f, 0.075f, 0.01f}, colour);
}

// The text starts without content; the caller sets it or keeps the returned pointer so that it can
// be set later.
Platform::UI::TextMesh* SignText(GameObject* parent, const char* name, Vector3 at, Color colour, float size) {
  GameObject* go = AddEmpty(parent, name, at);
  auto* text = go->AddComponent<Platform::UI::TextMesh>();
  text->color = colour;
  text->characterSize = size;
  text->bold = true;
  return text;
}

// Builds the two signs and stores their parts in the customer. The green and gray plates share the
// same place and size, so only one should be active at a time; green starts off and gray stays on
// inside the hidden sign.
void BuildSigns(GameObject& root, Game::Scripts::Play::Customer* customer) {
  GameObject* price = AddEmpty(&root, "PriceSign", {0, kPriceSign, 0});
  customer->greenSprite = SignPlate(price, "Green", kSignGreen);
  customer->graySprite = SignPlate(price, "Gray", kSignGray);
  customer->greenSprite->SetActive(false);
  // The plate is 0.01 thick and its front face is at 0.005, so text at 0.01 stands clear of it.
  customer->currencyTextMesh = SignText(price, "Price", {0, 0, 0.01f}, Platform::Color::White(), 0.05f);

  GameObject* reward = AddEmpty(&root, "RewardSign", {0, kRewardSign, 0});
  // A cylinder's axis is vertical by default; the 90 degree turn about x points its round face to
  // the front, so it reads as a coin.
  customer->diamondIconTransform = AddMesh(reward, "MoneyIcon", {MeshKind::Cylinder, {-0.05f, 0, 0.01f},
                                                                  {0.04f, 0.004f, 0.04f}, {90, 0, 0}, Palette::kGold,
                                                                  {0.25f, 0.2f, 0.05f}});
  customer->diamondTextMesh = SignText(reward, "Reward", {0.02f, 0, 0.01f}, Palette::kGold, 0.04f);
  // Both groups are switched off below. Activating a group's root brings back its children, apart
  // from those switched off themselves, such as the green plate.
  customer->activateObjects = {price, reward};
  price->SetActive(false);
  reward->SetActive(false);
}

void BuildVipSigns(GameObject& root, Game::Scripts::Play::Customer* customer) {
  GameObject* badge = AddEmpty(&root, "VipBadge", {0, kPriceSign + 0.08f, 0});
  Platform::UI::TextMesh* text = SignText(badge, "Text", {0, 0, 0}, kVipPurple, 0.045f);
  text->text = "VIP x3";

  // The countdown bar is an interface image kept over the customer's head.
  GameObject* canvas = AddEmpty(&root, "VipCanvas");
  canvas->SetLayer(5);
  canvas->AddComponent<Platform::UI::RectTransform>();
  auto* c = canvas->AddComponent<Platform::UI::Canvas>();
  c->matchWidthOrHeight = 0.5f;
  GameObject* bar = UIBuilder::MakeRect(canvas, "Countdown", {0, 0}, {0.5f, 0.5f}, {0, 0}, {130, 16});
  UIBuilder::AddImage(bar, Palette::kPanelDark);
  // The anchor follows the root, not the badge. Its offset is 0.72 + 0.14 = 0.86 above the feet,
  // which puts the bar over the badge at 0.80.
  bar->AddComponent<Platform::UI::WorldAnchor>()->target = &root;
  bar->GetComponent<Platform::UI::WorldAnchor>()->worldOffset = {0, kPriceSign + 0.14f, 0};
  GameObject* fill = UIBuilder::MakeStretched(bar, "Fill");
  Platform::UI::Image* image = UIBuilder::AddImage(fill, kVipPurple);
  image->type = Platform::UI::Image::Type::Filled;
  image->fillMethod = Platform::UI::Image::FillMethod::Horizontal;
  customer->vipCustomerCountdownImage = image;
  // Hiding the canvas also hides the bar and its fill, so these two entries cover everything built
  // here.
  customer->vipCustomerObjects = {badge, canvas};
  badge->SetActive(false);
  canvas->SetActive(false);
}

void BuildCustomer(GameObject& root) {
  root.SetLayer(kCustomerLayer);
  auto* box = root.AddComponent<Platform::BoxCollider>();
  // Centred at 0.29 and 0.58 tall, the box runs from the feet at 0 to just above the head.
  box->SetSize({0.18f, 0.58f, 0.14f});
  box->SetCenter({0, 0.29f, 0});
  // A kinematic body is not pushed by forces or collisions, so the customer moves only when its
  // transform or body is moved explicitly.
  root.AddComponent<Platform::Rigidbody>()->SetIsKinematic(true);
  AddEmpty(&root, kCustomerTapPoint, {0, 0.32f, 0});

  auto* customer = root.AddComponent<Game::Scripts::Play::Customer>();
  customer->vipCustomerWaitingDuration = kVipWaitingSeconds;
  // Facing the viewer while waiting; walking to the right of the screen.
  customer->idleRotate = {0, 0, 0};
  customer->walkingRotate = {0, -90, 0};
  // Models are appended in table order, so index i in the customer's list is the look in row i,
  // named "Person0", "Person1" and so on.
  for (size_t i = 0; i < kPeople.size(); ++i)
    customer->defaultAnimators.emplace_back(BuildPerson(&root, "Person" + std::to_string(i), kPeople[i], false, 0));
  // The row index doubles as the headgear choice, so reordering the VIP table also swaps who wears
  // the hat and who wears the crown.
  for (size_t i = 0; i < kVips.size(); ++i)
    customer->vipAnimators.emplace_back(
        BuildPerson(&root, "Vip" + std::to_string(i), kVips[i], true, static_cast<int>(i)));
  BuildSigns(root, customer);
  BuildVipSigns(root, customer);
}

}  // namespace

// Passes the build function itself along with the name; calling this does not build a customer.
Platform::Template CustomerTemplate() { return Platform::Template{"Customer", BuildCustomer}; }

}  // namespace Content::Templates
