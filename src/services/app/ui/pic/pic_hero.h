// ns_pic::pic_hero: a hero's portrait by the armour worn, with the equipped badge. A set_info
// that arrives before the picture is set up is kept and drawn then.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "src/services/app/ui/pic/badge.h"
#include "src/framework/core/disposable_game_obj_interface.h"
#include "src/features/badge/badge_enum.h"

namespace ns_pic {

class pic_hero : public engine::component, public disposable_game_obj_interface {
 public:
  static constexpr const char* TAG = "ns_pic.pic_hero";
  static constexpr int NONE = -1;
  using badge_index = ns_badge::badge_enum::index;

  engine::game_object* get_game_obj() override { return &game_obj(); }

  bool init();
  bool set_info(int in_equipment_index, badge_index in_badge_index);
  bool set_info_reserved();
  bool reset_reserved();
  bool reset();
  // The armour's icon, hidden when there is none.
  bool set_pic(int in_equipment_index);
  // The badge object is shown exactly when the badge could be drawn.
  bool set_badge(badge_index in_badge_index);

  void set_img_pic(engine::ui::image* in_img) { img_pic_ = in_img; }
  void set_badge_widget(badge* in_badge) { badge_ = in_badge; }

 protected:
  void awake() override;

 private:
  engine::ref<engine::ui::image> img_pic_;
  engine::ref<badge> badge_;
  int equipment_index_reserved_ = NONE;
  badge_index badge_index_reserved_ = badge_index::NONE;
  bool has_reserved_ = false;
  bool did_init_ = false;
};

}  // namespace ns_pic
