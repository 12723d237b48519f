// ns_hero::manage::overview::skill_equip_item: one skill slot of the overview's skill panel: the
// skill in that slot of the player's set (or an empty picture) and the arrow that invites a drop
// while a skill waits to be placed. A tap drops the waiting skill here, cancels a slot chosen
// first, opens the brief of the skill it holds, or, when empty, chooses this slot first.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "src/services/app/ui/pic/pic_skill.h"
#include "src/framework/core/disposable_game_obj_interface.h"
#include "src/services/game/scene_enum.h"
#include "src/model/battle/unit/hero/skill_hero_enum.h"

namespace ns_hero::manage::overview {

class skill_equip_item : public engine::component, public disposable_game_obj_interface {
 public:
  static constexpr const char* TAG = "ns_hero.manage.overview.skill_equip_item";
  using scene_index_t = ns_scene::scene_enum::index;
  using skill_index = ns_skill_hero::skill_hero_enum::index;

  engine::game_object* get_game_obj() override { return &game_obj(); }

  // False for a negative slot.
  bool set_info(int in_slot);
  void set_default_info(scene_index_t in_scene_index, int in_set_index) {
    scene_index_ = in_scene_index;
    set_index_ = in_set_index;
  }
  // The slot's skill drawn (an empty slot resets the picture); the arrow shown exactly while a
  // skill waits to be dropped.
  bool refresh();
  bool set_pic(skill_index in_index);
  void set_visible_arrow(bool in_value);
  // The slot's button.
  void onClick();

  // The skill in this slot of the player's set; NONE for an empty slot.
  skill_index current_skill_hero_index() const;

  void set_widgets(ns_pic::pic_skill* in_pic, engine::ui::image* in_img_arrow) {
    pic_ = in_pic;
    img_arrow_ = in_img_arrow;
  }
  ns_pic::pic_skill* pic() const { return pic_.get(); }
  engine::ui::image* img_arrow() const { return img_arrow_.get(); }
  int slot() const { return slot_; }
  scene_index_t scene_index() const { return scene_index_; }
  int set_index() const { return set_index_; }

 private:
  engine::ref<ns_pic::pic_skill> pic_;
  engine::ref<engine::ui::image> img_arrow_;
  int slot_ = -1;
  scene_index_t scene_index_ = scene_index_t::NONE;
  int set_index_ = -1;
};

}  // namespace ns_hero::manage::overview
