// ns_skill_equip::ingame_list::skill_ingame_item: one in-battle skill button: the skill in its slot
// of the scene's current set, its picture, its cool-down overlay and the spinning frame of a
// filled button. A tap on a filled button raises click for the list; an empty one in the main
// stage opens the hero manage popup on its skill tab.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "src/services/app/ui/widget/tween_rotation_slot.h"
#include "src/framework/core/event.h"
#include "src/services/game/team_enum.h"
#include "src/features/skill_equip/ui/ingame_list/skill_cooltime.h"
#include "src/model/battle/unit/hero/skill_hero_enum.h"
#include "src/features/quest/quest_enum.h"

namespace ns_unit {
class unit;
}  // namespace ns_unit

namespace ns_skill_equip::ingame_list {

class skill_ingame_item : public engine::component {
 public:
  static constexpr const char* TAG = "ns_skill_equip.ingame_list.skill_ingame_item";
  using team_type = ns_team::team_enum::team_type;
  using index = ns_skill_hero::skill_hero_enum::index;

  ns_custom::event<void(skill_ingame_item*)> event_click;

  // Shows the skill for the unit, or empties the button without a unit, a slot, a row or a
  // skill-table entry. True.
  bool set_info(index in_index, const ns_unit::unit* in_unit);
  bool reset();
  // The unit's full and remaining cool time of the slot.
  bool refresh_cooltime(const ns_unit::unit* in_unit);
  bool set_cooltime(float in_seconds);
  void set_base_info(team_type in_team, int in_slot) {
    team_ = in_team;
    slot_ = in_slot;
  }
  void onClick();

  team_type team() const { return team_; }
  int slot() const { return slot_; }
  index skill_hero_index() const { return skill_hero_index_; }
  void set_widgets(engine::ui::image* in_img_pic, skill_cooltime* in_cooltime,
                   ns_tween::tween_rotation_slot* in_tween_rotation) {
    img_pic_ = in_img_pic;
    cooltime_ = in_cooltime;
    tween_rotation_ = in_tween_rotation;
  }
  engine::ui::image* img_pic() const { return img_pic_.get(); }
  skill_cooltime* cooltime() const { return cooltime_.get(); }

 protected:
  void awake() override;
  void on_destroy() override { event_click.clear(); }

 private:
  // The skill-use guide's step on this slot.
  void set_quest_step(ns_quest::quest_enum::step in_step);
  engine::ref<engine::ui::image> img_pic_;
  engine::ref<skill_cooltime> cooltime_;
  engine::ref<ns_tween::tween_rotation_slot> tween_rotation_;
  team_type team_ = team_type::NONE;
  int slot_ = -1;
  index skill_hero_index_ = index::NONE;
};

}  // namespace ns_skill_equip::ingame_list
