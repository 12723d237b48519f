// ns_pic::pic_draw: the drawing steps the pictures repeat: a text written and shown, a name in angle
// brackets, the level text that is hidden below level 0, and an image shown with its sprite or
// hidden without one. Stateless; every step is false without its text or image.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/framework/core/util_mgr.h"

namespace ns_pic {

class pic_draw {
 public:
  static constexpr const char* TAG = "ns_pic.pic_draw";

  // Writes the text (no default) and shows it.
  static bool show_text(engine::ui::text* in_txt, std::string_view in_str) {
    if (!in_txt) return false;
    const util_mgr& u = util_mgr::instance();
    u.set_text(in_txt, in_str, "");
    return u.set_visible_obj(in_txt, true);
  }

  // Hidden for a level below 0; else shows in_make_text(), which is only asked then.
  template <class MakeText>
  static bool set_lv_text(engine::ui::text* in_txt, std::int64_t in_lv, MakeText&& in_make_text) {
    if (!in_txt) return false;
    if (in_lv < 0) return util_mgr::instance().set_visible_obj(in_txt, false);
    const std::string text = in_make_text();
    return show_text(in_txt, text);
  }

  // A name written in angle brackets ("<{0}>"; the empty name gives the brackets alone).
  static bool set_name_bracketed(engine::ui::text* in_txt, const std::string& in_str) {
    const util_mgr& u = util_mgr::instance();
    return u.set_text(in_txt, u.str_bracket_hard(in_str), "");
  }

  // Sets and shows the sprite; hides the image and answers false without one.
  static bool show_sprite(engine::ui::image* in_img, std::shared_ptr<const engine::sprite> in_sprite) {
    if (!in_img) return false;
    const util_mgr& u = util_mgr::instance();
    if (!in_sprite) {
      u.set_visible_obj(in_img, false);
      return false;
    }
    in_img->set_sprite(std::move(in_sprite));
    return u.set_visible_obj(in_img, true);
  }
};

}  // namespace ns_pic
