/*
 * Builds UI elements as scene objects. Elements under a canvas come from the six-argument
 * MakeRect, which gives them their layer and RectTransform; the Add functions then put an image,
 * text or button on them. ButtonLabel finds a button's text again by its child's name.
 */
#include "content/ui_builder.h"

#include "platform/core/scene.h"

namespace Content::UIBuilder {

using namespace Platform::UI;

GameObject* MakeCanvas(Platform::Scene& scene, std::string name, int sortingOrder) {
  GameObject* go = scene.CreateGameObject(std::move(name));
  go->SetLayer(5);  // "UI"
  go->AddComponent<RectTransform>();
  auto* canvas = go->AddComponent<Canvas>();
  canvas->sortingOrder = sortingOrder;
  canvas->matchWidthOrHeight = 0.5f;
  return go;
}

GameObject* MakeRect(GameObject* parent, std::string name, Vector2 anchor, Vector2 pivot, Vector2 pos, Vector2 size) {
  GameObject* go = parent->scene()->CreateGameObject(std::move(name), parent->transform());
  go->SetLayer(5);
  auto* rect = go->AddComponent<RectTransform>();
  rect->SetAnchors(anchor, anchor);
  rect->pivot = pivot;
  rect->anchoredPosition = pos;
  rect->sizeDelta = size;
  return go;
}

// The anchor doubles as the pivot: {0.5, 1} with pos {0, -395} hangs an element's top edge 395
// units below its parent's top.
GameObject* MakeRect(GameObject* parent, std::string name, Vector2 anchor, Vector2 pos, Vector2 size) {
  return MakeRect(parent, std::move(name), anchor, anchor, pos, size);
}

GameObject* MakeStretched(GameObject* parent, std::string name) {
  GameObject* go = MakeRect(parent, std::move(name), {0.5f, 0.5f}, {0, 0}, {0, 0});
  go->GetComponent<RectTransform>()->Stretch();
  return go;
}

Image* AddImage(GameObject* go, Color color, bool raycastTarget) {
  auto* image = go->AddComponent<Image>();
  image->color = color;
  image->raycastTarget = raycastTarget;
  return image;
}

Text* AddText(GameObject* go, std::string text, int fontSize, Color color, TextAnchor alignment, bool bold) {
  auto* t = go->AddComponent<Text>();
  t->text = std::move(text);
  t->fontSize = fontSize;
  t->color = color;
  t->alignment = alignment;
  t->bold = bold;
  // Text takes no raycasts, so a tap on a button's label is left to the image behind it.
  t->raycastTarget = false;
  return t;
}

// The object must already have a RectTransform, as those from MakeRect do, because it is used
// unchecked.
Button* AddButton(GameObject* go, std::string automationName, Color background) {
  go->GetComponent<RectTransform>()->automationName = std::move(automationName);
  AddImage(go, background, true);
  auto* button = go->AddComponent<Button>();
  GameObject* label = MakeStretched(go, "Label");
  AddText(label, "", 44, Color::White());
  return button;
}

// The name must match the one AddButton gives its label; with no such child the result is null.
Text* ButtonLabel(GameObject* buttonObject) {
  Platform::Transform* t = buttonObject->transform()->Find("Label");
  return t ? t->gameObject()->GetComponent<Text>() : nullptr;
}

}  // namespace Content::UIBuilder
