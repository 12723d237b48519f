/*
 * Keeps the screen settings in one static state that the getters read and the setters write.
 * set_resolution goes through set_size, so both share its size check and its handling of the safe
 * area.
 */
#include "engine/render/screen.h"

namespace engine {

namespace {

struct screen_state {
  int width = screen::default_width;
  int height = screen::default_height;
  screen_orientation orientation = screen_orientation::landscape_left;
  rect safe_area{0, 0, static_cast<float>(screen::default_width), static_cast<float>(screen::default_height)};
  bool full_screen = true;
  float dpi = 160.0f;
};

// Built on the first call, so other static initialisers can already use it.
screen_state& state() {
  static screen_state s;
  return s;
}

}  // namespace

int screen::width() { return state().width; }
int screen::height() { return state().height; }

bool screen::set_size(int width, int height) {
  if (width < 1 || height < 1) return false;
  auto& s = state();
  // Has to be worked out before width and height change. From 1360x768 with a full safe area,
  // set_size(800, 600) makes the area (0, 0, 800, 600); an area already inset for a notch is kept
  // as it is.
  const bool safe_was_full = s.safe_area == rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
  s.width = width;
  s.height = height;
  if (safe_was_full) s.safe_area = rect(0, 0, static_cast<float>(width), static_cast<float>(height));
  return true;
}

float screen::aspect() {
  return state().height == 0 ? 0.0f : static_cast<float>(state().width) / static_cast<float>(state().height);
}

screen_orientation screen::orientation() { return state().orientation; }
void screen::set_orientation(screen_orientation o) { state().orientation = o; }

rect screen::safe_area() { return state().safe_area; }
void screen::set_safe_area(rect r) { state().safe_area = r; }

bool screen::set_resolution(int width, int height, bool full_screen) {
  // A refused size leaves the full-screen flag as it was, too.
  if (!set_size(width, height)) return false;
  state().full_screen = full_screen;
  return true;
}

bool screen::full_screen() { return state().full_screen; }
void screen::set_full_screen(bool value) { state().full_screen = value; }

float screen::dpi() { return state().dpi; }
void screen::set_dpi(float value) { state().dpi = value; }

void screen::reset() { state() = screen_state{}; }

}  // namespace engine
