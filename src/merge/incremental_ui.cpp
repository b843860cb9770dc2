/*
 * Draws a price button's state when its owner asks: the label text, the usable or closed face, and
 * a timed flash. Scene references are looked up before use, so a missing object skips just its own
 * part.
 */
#include "merge/incremental_ui.h"

#include "cutting/abbreviation_utility.h"

namespace Game::Scripts::Play {

namespace {

void Show(const Platform::Ref<Platform::GameObject>& go, bool on) {
  if (Platform::GameObject* g = go.get()) g->SetActive(on);
}

}  // namespace

std::string PriceLabel(int price) {
  std::string label = TovmarGame::Utilities::AbbreviationUtility::AbbreviateNumber(static_cast<float>(price));
  if (price < IncrementalUI::PaddedBelow) label.insert(label.begin(), ' ');
  return label;
}

void IncrementalUI::Start() { Show(pressedItem, false); }

void IncrementalUI::SetText(int price, bool isIncrementalFull, IncrementalType type) {
  Platform::UI::Text* label = priceText.get();
  if (!label) return;
  // A true flag selects the price; false leads to the hidden MAX label, except for AddCoin.
  if (type == IncrementalType::AddCoin || isIncrementalFull) {
    label->text = PriceLabel(price);
    return;
  }
  // Hidden for good: from here on the blocked state is the buyer's maxItem.
  label->text = MaxText;
  label->gameObject()->SetActive(false);
}

void IncrementalUI::CheckItem(bool isActive) {
  Show(button, isActive);
  Show(activeObject, isActive);
  Show(closeObject, !isActive);
}

void IncrementalUI::OnPressed() { StartCoroutine(PressedCoroutine()); }

Platform::Routine IncrementalUI::PressedCoroutine() {
  Platform::GameObject* item = pressedItem.get();
  if (!item) co_return;
  if (item->activeSelf()) {
    // A second purchase inside the flash ends it at once.
    item->SetActive(false);
    co_return;
  }
  item->SetActive(true);
  co_await Platform::WaitForSeconds(PressedSeconds);
  // Looked up again because the object may have been destroyed during the wait, which would leave
  // the earlier pointer dangling.
  if (Platform::GameObject* still = pressedItem.get()) still->SetActive(false);
}

}  // namespace Game::Scripts::Play
