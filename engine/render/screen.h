// The device screen: size in pixels, orientation, safe area (the part free of notches and
// rounded corners, pixels from the bottom left), and the resolution and full-screen mode the
// game asked for. Headless it is a setting (tests and the runner set the device they mimic);
// a window backend writes the window's real size. reset() returns to the defaults.
#pragma once

#include "engine/core/rect.h"

namespace engine {

// The device's values: 0 unknown, 1 portrait, 2 upside down, 3 landscape left, 4 landscape right,
// 5 automatic rotation.
enum class screen_orientation { unknown = 0, portrait = 1, portrait_upside_down = 2, landscape_left = 3,
                                landscape_right = 4, auto_rotation = 5 };

class screen {
 public:
  static constexpr int default_width = 1360;
  static constexpr int default_height = 768;

  static int width();
  static int height();
  // The device's size; the safe area follows when it was the full screen. Sizes below 1 are
  // refused (false).
  static bool set_size(int width, int height);
  // width / height; 0 when the height is 0.
  static float aspect();

  static screen_orientation orientation();
  static void set_orientation(screen_orientation o);

  static rect safe_area();
  static void set_safe_area(rect r);

  // The game's request for a resolution and full-screen mode: recorded, and applied to the size.
  static bool set_resolution(int width, int height, bool full_screen);
  static bool full_screen();
  static void set_full_screen(bool value);

  static float dpi();
  static void set_dpi(float value);

  static void reset();
};

}  // namespace engine
