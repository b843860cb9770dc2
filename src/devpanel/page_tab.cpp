/*
 * Each LateUpdate looks up the view at index and compares it with the active one; a missing home,
 * view or row counts as hidden.
 */
#include "devpanel/page_tab.h"

namespace TovmarGame::Editor {

bool PageTab::IsShown() const {
  const EditorHome* h = home.get();
  // Negative values are refused before the cast, which would make them huge.
  if (!h || index < 0 || static_cast<size_t>(index) >= h->views.size()) return false;
  const Platform::GameObject* view = h->views[static_cast<size_t>(index)].view.get();
  return view && h->activeView.get() == view;
}

void PageTab::LateUpdate() {
  if (image) image->color = IsShown() ? shownColor : hiddenColor;
}

}  // namespace TovmarGame::Editor
