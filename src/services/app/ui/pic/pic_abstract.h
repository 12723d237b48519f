// ns_pic::pic_abstract: the shape of a simple picture (image with an empty sprite, optional name
// and level labels, optional button) for pictures that need no more; none does yet. Made in two
// steps: the derived picture's reserved call is drawn once its object is created.
#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/services/app/ui/pic/pic_button.h"
#include "src/framework/core/disposable_game_obj_interface.h"

namespace ns_pic {

class pic_abstract : public engine::component, public disposable_game_obj_interface, public pic_button {
 public:
  static constexpr const char* TAG = "ns_pic.pic_abstract";
  using sprite_ptr = std::shared_ptr<const engine::sprite>;

  engine::game_object* get_game_obj() override { return &game_obj(); }
  // False when already done; disables the button unless the picture uses it.
  virtual bool init();
  // Hides the name and level and shows the empty sprite.
  virtual bool reset();
  virtual bool set_info_reserved() = 0;

  bool set_pic(const sprite_ptr& in_sprite);
  bool reset_pic() { return set_pic(sprite_empty_); }
  bool set_color(engine::color in_color);
  bool set_material_default();
  bool set_material_gray();

  void set_img_pic(engine::ui::image* in_img) { img_pic_ = in_img; }
  void set_sprite_empty(sprite_ptr in_sprite) { sprite_empty_ = std::move(in_sprite); }
  void set_txt_name(engine::ui::text* in_txt) { txt_name_ = in_txt; }
  void set_use_name(bool in_value) { use_name_ = in_value; }
  void set_txt_lv(engine::ui::text* in_txt) { txt_lv_ = in_txt; }
  void set_use_lv(bool in_value) { use_lv_ = in_value; }

 protected:
  pic_abstract() = default;
  void awake() override {
    init();
    reset();
    set_info_reserved();
  }

  engine::ref<engine::ui::image> img_pic_;
  sprite_ptr sprite_empty_;
  engine::ref<engine::ui::text> txt_name_;
  bool use_name_ = false;
  engine::ref<engine::ui::text> txt_lv_;
  bool use_lv_ = true;
  bool did_init_ = false;
};

}  // namespace ns_pic
