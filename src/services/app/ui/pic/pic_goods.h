// ns_pic::pic_goods: the icon and name of a goods type. A set_info that arrives before the
// picture is set up is kept and drawn then.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/framework/core/disposable_game_obj_interface.h"
#include "src/model/player/goods_enum.h"

namespace ns_pic {

class pic_goods : public engine::component, public disposable_game_obj_interface {
 public:
  static constexpr const char* TAG = "ns_pic.pic_goods";
  using goods_type = ns_goods::goods_enum::goods_type;

  engine::game_object* get_game_obj() override { return &game_obj(); }

  bool init();
  // False for NONE.
  bool set_info(goods_type in_goods_type);
  bool set_info_reserved();
  bool reset_reserved();
  bool reset();
  // The icon, hidden for a type without one.
  bool set_pic(goods_type in_goods_type);
  bool set_name(goods_type in_goods_type);
  bool set_name(const std::string& in_str);

  void set_img_pic(engine::ui::image* in_img) { img_pic_ = in_img; }
  void set_txt_name(engine::ui::text* in_txt) { txt_name_ = in_txt; }
  bool did_init() const { return did_init_; }

 protected:
  void awake() override;

 private:
  engine::ref<engine::ui::image> img_pic_;
  engine::ref<engine::ui::text> txt_name_;
  goods_type goods_type_reserved_ = goods_type::NONE;
  bool did_init_ = false;
};

}  // namespace ns_pic
