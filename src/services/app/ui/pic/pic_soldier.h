// ns_pic::pic_soldier: a soldier picture: its figure, stars, level and awakening, copies held,
// element and the "in party" mark, read for a given team (NONE for catalogue and reward views,
// which draw in full colour). The figure is remade only when the soldier changes. A set_info that
// arrives before the picture is set up is kept and drawn then.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/services/app/ui/pic/pic_button.h"
#include "src/services/app/ui/pic/pic_kept_call.h"
#include "src/services/app/ui/pic/property.h"
#include "src/services/app/ui/pic/unit_figure_slot.h"
#include "src/framework/widget/count_card.h"
#include "src/framework/widget/star_list.h"
#include "src/model/battle/unit/soldier/soldier_data.h"
#include "src/framework/core/disposable_game_obj_interface.h"

namespace ns_pic {

class pic_soldier : public engine::component, public disposable_game_obj_interface, public pic_button {
 public:
  static constexpr const char* TAG = "ns_pic.pic_soldier";
  static constexpr int NONE = -1;
  using row_ptr = std::shared_ptr<ns_unit::soldier::soldier_data>;
  using soldier_index = ns_unit::soldier::soldier_enum::index;
  using team_type = ns_team::team_enum::team_type;
  using scene_index = ns_scene::scene_enum::index;

  engine::game_object* get_game_obj() override { return &game_obj(); }

  bool init();
  bool set_info(const row_ptr& in_row, team_type in_team, scene_index in_scene_index, int in_set_index);
  bool set_info(soldier_index in_soldier_index, team_type in_team, scene_index in_scene_index, int in_set_index);
  // False before set-up or when nothing is kept.
  bool set_info_reserved();
  bool reset_reserved();
  bool reset();

  bool set_lv(std::int64_t in_lv, std::int64_t in_awakening);
  bool set_count(std::int64_t in_count);
  bool set_star(int in_count);
  bool set_property(ns_property::property_enum::index in_property);
  bool set_visible_equip(bool in_is_visible);
  bool set_unit(soldier_index in_soldier_index, bool in_is_have);
  bool set_unit_color(bool in_is_have);
  bool dispose_unit() { return unit_.dispose(); }
  void onClick();

  // Template references and flags.
  void set_use_equip(bool in_value) { use_equip_ = in_value; }
  void set_transform_unit(engine::game_object* in_obj) { transform_unit_ = in_obj; }
  void set_obj_equip(engine::game_object* in_obj) { obj_equip_ = in_obj; }
  void set_txt_lv(engine::ui::text* in_txt) { txt_lv_ = in_txt; }
  void set_count_card(count_card* in_card) { count_ = in_card; }
  void set_property_widget(property* in_property) { property_ = in_property; }
  void set_star_list(star_list* in_star) { star_ = in_star; }

  ns_unit::unit_ui* unit() const { return unit_.get(); }
  soldier_index unit_soldier_index() const { return static_cast<soldier_index>(unit_.made_for()); }

 protected:
  void awake() override;
  void on_destroy() override { dispose_unit(); }

 private:
  bool use_equip_ = false;
  engine::ref<engine::game_object> transform_unit_;
  engine::ref<engine::game_object> obj_equip_;
  engine::ref<engine::ui::text> txt_lv_;
  engine::ref<count_card> count_;
  engine::ref<property> property_;
  engine::ref<star_list> star_;

  pic_kept_call<ns_unit::soldier::soldier_data> soldier_data_reserved_;
  bool did_init_ = false;
  unit_figure_slot unit_;
};

}  // namespace ns_pic
