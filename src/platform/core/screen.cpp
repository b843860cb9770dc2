#include "platform/core/screen.h"

namespace Platform {

namespace {
// A portrait phone-shaped surface until a backend says otherwise.
int g_width = 1080;
int g_height = 1920;
float g_dpi = 160.0f;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }
float Screen::dpi() { return g_dpi; }
void Screen::SetSize(int w, int h) {
  if (w > 0) g_width = w;
  if (h > 0) g_height = h;
}
void Screen::SetDpi(float d) {
  if (d > 0) g_dpi = d;
}

}  // namespace Platform
