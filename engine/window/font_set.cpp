/*
 * Chooses one font file and opens it at a size and style when first asked, keeping each handle in
 * open_ until the destructor closes it. The constructor only checks that the file exists; whether
 * it is a font shows at the first get.
 */
#include "engine/window/font_set.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace engine {

font_set::font_set(std::string path) : path_(std::move(path)) {
  std::error_code ec;
  usable_ = !path_.empty() && std::filesystem::is_regular_file(path_, ec);
}

font_set::~font_set() {
  for (auto& [key, font] : open_) {
    if (font) TTF_CloseFont(font);
  }
}

std::string font_set::find_font() {
  std::error_code ec;
  if (const char* env = std::getenv("TW_FONT"); env && *env && std::filesystem::is_regular_file(env, ec)) return env;
  for (const char* p :
       {"/usr/share/fonts/truetype/nanum/NanumGothic.ttf", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
    if (std::filesystem::is_regular_file(p, ec)) return p;
  }
  return "";
}

_TTF_Font* font_set::get(int px, ui::font_style style) {
  if (!usable_) return nullptr;
  // Clamped before the key is made, so sizes 200 and 160 share one entry.
  px = std::clamp(px, min_px, max_px);
  const auto key = std::make_pair(px, static_cast<int>(style));
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(path_.c_str(), px);
  if (f) {
    int s = TTF_STYLE_NORMAL;
    if (style == ui::font_style::bold || style == ui::font_style::bold_and_italic) s |= TTF_STYLE_BOLD;
    if (style == ui::font_style::italic || style == ui::font_style::bold_and_italic) s |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(f, s);
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  } else if (open_.empty()) {
    usable_ = false;  // the file is no font
    return nullptr;
  }
  // A failure after an earlier success is stored as null, so that size is not tried again; the
  // destructor skips such entries.
  open_.emplace(key, f);
  return f;
}

}  // namespace engine
