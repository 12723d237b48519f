// ns_pic::pic_skill: a skill picture, from a plain skill row or from a hero skill and the team's
// record of it: the picture (gray and still when not owned, with the spinning ring when owned),
// level, element, berserker mark, "equipped" mark and, for the six element skills, the element's
// symbol. Team NONE draws nothing. Calls that arrive before the picture is set up are kept (plain
// and hero skill separately; the plain one wins) and drawn then.
#pragma once

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/services/app/ui/pic/pic_button.h"
#include "src/services/app/ui/pic/property.h"
#include "src/services/app/ui/widget/tween_rotation_slot.h"
#include "src/model/battle/objects/skill/skill_data.h"
#include "src/framework/core/disposable_game_obj_interface.h"
#include "src/services/game/scene_enum.h"
#include "src/services/game/team_enum.h"
#include "src/features/skill_hero/skill_hero_data.h"

namespace ns_pic {

class pic_skill : public engine::component, public disposable_game_obj_interface, public pic_button {
 public:
  static constexpr const char* TAG = "ns_pic.pic_skill";
  using skill_ptr = std::shared_ptr<ns_skill::skill_data>;
  using skill_hero_ptr = std::shared_ptr<ns_skill_hero::skill_hero_data>;
  using skill_index = ns_skill::skill_enum::index;
  using skill_hero_index = ns_skill_hero::skill_hero_enum::index;
  using team_type = ns_team::team_enum::team_type;
  using scene_index = ns_scene::scene_enum::index;
  using property_index = ns_property::property_enum::index;
  using sprite_ptr = std::shared_ptr<const engine::sprite>;
  // The element skills DAMAGE_ADD_PROPERTY_WATER .. DAMAGE_ADD_PROPERTY_DARKNESS show the symbols
  // WATER .. DARKNESS, in that order.
  static constexpr skill_index ELEMENT_SKILL_FIRST = skill_index::DAMAGE_ADD_PROPERTY_WATER;
  static constexpr skill_index ELEMENT_SKILL_LAST = skill_index::DAMAGE_ADD_PROPERTY_DARKNESS;

  engine::game_object* get_game_obj() override { return &game_obj(); }

  bool init();
  bool set_info(const skill_ptr& in_row, team_type in_team, scene_index in_scene_index, int in_set_index);
  bool set_info(const skill_hero_ptr& in_row, team_type in_team, scene_index in_scene_index, int in_set_index);
  bool set_info(skill_index in_index, team_type in_team, scene_index in_scene_index, int in_set_index);
  bool set_info(skill_hero_index in_index, team_type in_team, scene_index in_scene_index, int in_set_index);
  bool set_info_reserved();
  bool reset_reserved();
  bool reset();

  // The skill's picture; hidden when it has none.
  bool set_pic(skill_index in_index);
  sprite_ptr get_pic(skill_index in_index) const;
  bool set_have(bool in_is_have);
  bool set_lv(int in_lv);
  bool set_property(property_index in_property);
  bool set_berserker(ns_berserker::berserker_enum::index in_index);
  bool set_visible_equip(bool in_is_visible);
  bool set_property_obj(skill_index in_index);
  bool set_alpha(float in_value);
  bool set_material_default();
  bool set_material_gray();
  bool tween_rotation_play();
  bool tween_rotation_stop();
  bool show();
  bool hide();

  void set_use_equip(bool in_value) { use_equip_ = in_value; }
  void set_use_lv(bool in_value) { use_lv_ = in_value; }
  void set_img_pic(engine::ui::image* in_img) { img_pic_ = in_img; }
  void set_img_equip(engine::ui::image* in_img) { img_equip_ = in_img; }
  void set_txt_lv(engine::ui::text* in_txt) { txt_lv_ = in_txt; }
  void set_property_widget(property* in_property) { property_ = in_property; }
  void set_img_berserker(engine::ui::image* in_img) { img_berserker_ = in_img; }
  void set_tween_rotation(ns_tween::tween_rotation_slot* in_tween) { tween_rotation_ = in_tween; }
  void set_property_obj_widget(property* in_property) { property_obj_ = in_property; }

 protected:
  void awake() override;

 private:
  bool use_equip_ = true;
  bool use_lv_ = true;
  engine::ref<engine::ui::image> img_pic_;
  engine::ref<engine::ui::image> img_equip_;
  engine::ref<engine::ui::text> txt_lv_;
  engine::ref<property> property_;
  engine::ref<engine::ui::image> img_berserker_;
  engine::ref<ns_tween::tween_rotation_slot> tween_rotation_;
  engine::ref<property> property_obj_;

  skill_ptr skill_data_reserved_;
  skill_hero_ptr skill_hero_data_reserved_;
  team_type team_reserved_ = team_type::NONE;
  scene_index scene_index_reserved_ = scene_index::NONE;
  int set_index_reserved_ = -1;
  bool did_init_ = false;
};

}  // namespace ns_pic
