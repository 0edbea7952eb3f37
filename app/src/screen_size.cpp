/*
 * Scans two integers and a spare character, so "1280x720p" yields three matches and leaves the
 * outputs untouched.
 */
#include "app/src/screen_size.h"

#include <cstdio>

namespace app {

bool ParseScreenSize(const std::string& text, int& width, int& height) {
  int w = 0, h = 0;
  char tail = 0;
  if (std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &tail) != 2) return false;
  if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return false;
  width = w;
  height = h;
  return true;
}

}  // namespace app
