// ns_pic::pic_berserker: a berserker form shown on the hero's figure (always in full colour), with
// its level, the owned layer and the "equipped" mark, read for a given team. A set_info that
// arrives before the picture is set up is kept and drawn then.
#pragma once

#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/app/pic_button.h"
#include "src/app/pic_services.h"
#include "src/app/unit_figure_slot.h"
#include "src/core/disposable_game_obj_interface.h"

namespace ns_pic {

class pic_berserker : public engine::component, public disposable_game_obj_interface, public pic_button {
 public:
  static constexpr const char* TAG = "ns_pic.pic_berserker";
  static constexpr int NONE = -1;
  static constexpr float FIGURE_SCALE = 0.7f;

  engine::game_object* get_game_obj() override { return &game_obj(); }

  bool init();
  // False (nothing drawn) for a missing row.
  bool set_info(const std::optional<berserker_row>& in_row, int in_team, int in_scene_index, int in_set_index);
  bool set_info(int in_berserker_index, int in_team, int in_scene_index, int in_set_index);
  bool set_info_reserved();
  bool reset_reserved();
  bool reset();

  bool set_lv(std::int64_t in_lv);
  bool set_visible_equip(bool in_is_visible);
  bool set_visible_layer(bool in_is_visible);
  bool set_help(int in_index) {
    (void)in_index;
    return true;
  }
  bool set_unit(int in_berserker_index, bool in_is_have);
  bool set_unit_color(bool in_is_have);
  bool dispose_unit() { return unit_.dispose(); }
  void onClick();

  unit_figure* unit() const { return unit_.get(); }

  void set_obj_equip(engine::game_object* in_obj) { obj_equip_ = in_obj; }
  void set_txt_lv(engine::ui::text* in_txt) { txt_lv_ = in_txt; }
  void set_txt_help(engine::ui::text* in_txt) { txt_help_ = in_txt; }
  void set_transform_unit(engine::game_object* in_obj) { transform_unit_ = in_obj; }
  void set_obj_layer(engine::game_object* in_obj) { obj_layer_ = in_obj; }
  void set_is_equip_visible(bool in_value) { is_equip_visible_ = in_value; }

 protected:
  void awake() override;
  void on_destroy() override { dispose_unit(); }

 private:
  engine::ref<engine::game_object> obj_equip_;
  engine::ref<engine::ui::text> txt_lv_;
  engine::ref<engine::ui::text> txt_help_;
  engine::ref<engine::game_object> transform_unit_;
  engine::ref<engine::game_object> obj_layer_;
  bool is_equip_visible_ = false;

  std::optional<berserker_row> berserker_data_reserved_;
  int team_reserved_ = NONE;
  int scene_index_reserved_ = NONE;
  int set_index_reserved_ = NONE;
  bool did_init_ = false;
  unit_figure_slot unit_;
};

}  // namespace ns_pic
