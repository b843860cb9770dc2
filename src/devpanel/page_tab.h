#pragma once
// A tab of the developer panel's home page: its picture is lit while the
// home page shows the tab's view.
//
// Owns nothing. Reads: the home page's active view. Writes: `image`'s colour.
#include "devpanel/editor_home.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"

namespace TovmarGame::Editor {

class PageTab : public Platform::Component {
 public:
  Platform::Ref<EditorHome> home;
  int index = 0;
  Platform::Ref<Platform::UI::Image> image;
  Platform::Color shownColor{1, 1, 1, 1};
  Platform::Color hiddenColor{1, 1, 1, 1};

  bool IsShown() const;
  void LateUpdate() override;
};

}  // namespace TovmarGame::Editor
