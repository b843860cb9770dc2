/*
 * Sends text set by code and text typed by the user through Set, which filters it, stores it,
 * redraws it and only then notifies. Focus starts from selection or ActivateInputField, and ends
 * in DeactivateInputField, which deselection, disabling and the end keys all reach.
 */
#include "platform/ui/input_field.h"

#include <cctype>

#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"

namespace Platform::UI {

namespace {
// The cast matters because the cctype functions are undefined for negative values, which bytes
// above 0x7f can be where char is signed.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool IsAlpha(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
}  // namespace

bool InputField::Accepts(ContentType type, const std::string& current, char ch) {
  const bool control = static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f;
  if (control) return false;
  switch (type) {
    case ContentType::IntegerNumber:
      return IsDigit(ch) || (ch == '-' && current.empty());
    case ContentType::DecimalNumber:
      return IsDigit(ch) || (ch == '-' && current.empty()) ||
             (ch == '.' && current.find('.') == std::string::npos);
    case ContentType::Pin:
      return IsDigit(ch);
    case ContentType::Alphanumeric:
      return IsAlnum(ch);
    case ContentType::Name:
      return IsAlpha(ch) || ch == ' ' || ch == '\'' || ch == '-';
    case ContentType::EmailAddress:
      return IsAlnum(ch) || std::string_view("@._-+").find(ch) != std::string_view::npos;
    default:
      return true;
  }
}

std::string InputField::Filter(const std::string& t) const {
  std::string out;
  for (char ch : t) {
    if (characterLimit > 0 && static_cast<int>(out.size()) >= characterLimit) break;
    // Each character is judged against what was kept so far, and refused ones use up no room: for
    // an integer field limited to 2, "a1-2" becomes "12".
    if (Accepts(contentType, out, ch)) out += ch;
  }
  return out;
}

void InputField::SetText(const std::string& t) { Set(t, true); }
void InputField::SetTextWithoutNotify(const std::string& t) { Set(t, false); }

void InputField::Set(const std::string& t, bool notify) {
  std::string next = Filter(t);
  if (next == text_) {
    // The stored text is the same, but the content type or the target elements may have changed
    // since the last refresh.
    RefreshShown();
    return;
  }
  text_ = std::move(next);
  RefreshShown();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::RefreshShown() {
  if (Text* shown = textComponent.get())
    shown->text = contentType == ContentType::Password || contentType == ContentType::Pin
                      ? std::string(text_.size(), '*')
                      : text_;
  if (Graphic* ph = placeholder.get()) ph->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  // Set here as well because selecting an object that is already selected returns early and never
  // reaches OnSelect.
  focused_ = true;
  EventSystem::current().SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
  // Several paths can end the same edit; this check makes onEndEdit fire once for it.
  if (!focused_) return;
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnSelect() {
  Selectable::OnSelect();
  if (IsInteractable()) focused_ = true;
}

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  DeactivateInputField();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

void InputField::Update() {
  if (!focused_) return;
  if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Escape)) {
    EventSystem::current().SetSelectedGameObject(nullptr);
    // Deselecting normally ends the edit through OnDeselect, making this call a no-op; it still
    // ends the edit when this field was not the selected object.
    DeactivateInputField();
    return;
  }
  std::string next = text_;
  if (Input::GetKeyDown(KeyCode::Backspace) && !next.empty()) {
    // Drop a whole UTF-8 sequence, not one byte of it.
    size_t cut = next.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(next[cut]) & 0xC0) == 0x80) --cut;
    // For a two-byte character such as C3 A9, the loop steps back from A9 to C3, so both bytes go.
    next.erase(cut);
  }
  next += Input::inputString();
  if (next != text_) Set(next, true);
}

}  // namespace Platform::UI
