// The fonts the window writes with: one TrueType file (Latin and Hangul glyphs) opened at each
// pixel size and style asked for. The file is $TW_FONT when set, else the first of the system
// fonts the set-up installs (Nanum Gothic, Noto Sans CJK), else DejaVu Sans (no Hangul). Owns
// every font it opened; needs SDL_ttf initialised for its whole life (the painter does that).
#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/ui/text.h"

struct _TTF_Font;

namespace engine {

class font_set {
 public:
  static constexpr int min_px = 4;
  static constexpr int max_px = 160;

  explicit font_set(std::string path = find_font());
  ~font_set();
  font_set(const font_set&) = delete;
  font_set& operator=(const font_set&) = delete;

  // The first usable font file, "" when there is none.
  static std::string find_font();
  const std::string& path() const { return path_; }
  bool usable() const { return usable_; }

  // The font at a pixel size (clamped to min_px..max_px) and style; null without a usable file.
  _TTF_Font* get(int px, ui::font_style style);

 private:
  std::string path_;
  bool usable_ = false;
  std::map<std::pair<int, int>, _TTF_Font*> open_;
};

}  // namespace engine
