// ns_lang_select::item: one language button: the language's display name on the current
// language's background or the plain one. A click on another language asks first; a click on
// the current one says so.
#pragma once

#include "engine/core/ref.h"
#include "engine/render/sprites.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/framework/core/enums.h"
#include "src/services/game/lang_enum.h"

namespace engine::ui {
class image;
class text;
}  // namespace engine::ui

namespace ns_lang_select {

class item : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_lang_select.item";

  struct widgets {
    engine::ui::text* txt_name = nullptr;
    engine::ui::image* img_btn = nullptr;
    engine::sprites::sprite_ptr sprite_normal;
    engine::sprites::sprite_ptr sprite_select;
  };
  void set_widgets(const widgets& in_widgets);

  // False for NONE; else the button shows that language.
  bool set_info(lang_enum::lang_type in_lang_type);
  bool set_name();
  bool set_img();
  void onClick();
  // The question's answer: store, save, reload the texts, close and restart at the login.
  void onLangSelect(const logic::enums::obj_list& in_list);

  lang_enum::lang_type lang_type() const { return lang_type_; }
  void set_lang_type(lang_enum::lang_type in_value) { lang_type_ = in_value; }
  engine::ui::text* txt_name() const { return txt_name_.get(); }
  engine::ui::image* img_btn() const { return img_btn_.get(); }
  const engine::sprites::sprite_ptr& sprite_select() const { return sprite_select_; }
  const engine::sprites::sprite_ptr& sprite_normal() const { return sprite_normal_; }

 private:
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::image> img_btn_;
  engine::sprites::sprite_ptr sprite_normal_;
  engine::sprites::sprite_ptr sprite_select_;
  lang_enum::lang_type lang_type_ = lang_enum::lang_type::NONE;
};

}  // namespace ns_lang_select
