// ns_pic::pic_equipment: an equipment piece: its picture (dimmed with the intensity material when
// the team does not own it; full colour for team NONE, the catalogue and reward form), level and
// awakening, grade letter, copies held, stars, element, lock and "equipped" marks. A set_info
// that arrives before the picture is set up is kept and drawn then.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/services/app/ui/pic/pic_button.h"
#include "src/services/app/ui/pic/pic_kept_call.h"
#include "src/services/app/ui/pic/property.h"
#include "src/framework/widget/count_card.h"
#include "src/framework/widget/star_list.h"
#include "src/framework/core/disposable_game_obj_interface.h"
#include "src/features/equipment/equipment_data.h"

namespace ns_pic {

class pic_equipment : public engine::component, public disposable_game_obj_interface, public pic_button {
 public:
  static constexpr const char* TAG = "ns_pic.pic_equipment";
  static constexpr int NONE = -1;
  using row_ptr = std::shared_ptr<ns_equipment::equipment_data>;
  using team_type = ns_team::team_enum::team_type;
  using scene_index = ns_scene::scene_enum::index;

  engine::game_object* get_game_obj() override { return &game_obj(); }

  bool init();
  bool set_info(const row_ptr& in_row, team_type in_team, scene_index in_scene_index, int in_set_index);
  bool set_info(int in_equipment_index, team_type in_team, scene_index in_scene_index, int in_set_index);
  bool set_info_reserved();
  bool reset_reserved();
  bool reset();

  // False without an image or a picture.
  bool set_pic(const ns_equipment::equipment_data& in_row, bool in_is_have);
  bool set_lv(int in_lv, int in_awakening);
  bool set_grade(ns_equipment::equipment_enum::grade in_grade);
  bool set_count(std::int64_t in_count);
  bool set_property(ns_property::property_enum::index in_property);
  bool set_star(int in_count);
  bool set_visible_equip(bool in_is_visible);
  bool set_visible_lock(bool in_is_visible);

  // Template references and flags.
  void set_img_pic(engine::ui::image* in_img) { img_pic_ = in_img; }
  void set_obj_equip(engine::game_object* in_obj) { obj_equip_ = in_obj; }
  void set_txt_lv(engine::ui::text* in_txt) { txt_lv_ = in_txt; }
  void set_txt_grade(engine::ui::text* in_txt) { txt_grade_ = in_txt; }
  void set_count_card(count_card* in_card) { count_ = in_card; }
  void set_property_widget(property* in_property) { property_ = in_property; }
  void set_star_list(star_list* in_star) { star_ = in_star; }
  void set_img_lock(engine::ui::image* in_img) { img_lock_ = in_img; }
  void set_is_count_visible(bool in_value) { is_count_visible_ = in_value; }
  void set_is_equip_visible(bool in_value) { is_equip_visible_ = in_value; }

 protected:
  void awake() override;

 private:
  engine::ref<engine::ui::image> img_pic_;
  engine::ref<engine::game_object> obj_equip_;
  engine::ref<engine::ui::text> txt_lv_;
  engine::ref<engine::ui::text> txt_grade_;
  engine::ref<count_card> count_;
  engine::ref<property> property_;
  engine::ref<star_list> star_;
  engine::ref<engine::ui::image> img_lock_;
  bool is_count_visible_ = true;
  bool is_equip_visible_ = false;

  pic_kept_call<ns_equipment::equipment_data> equipment_data_reserved_;
  bool did_init_ = false;
};

}  // namespace ns_pic
