// ns_hero::manage::overview::overview: the panel beside the hero manage popup's tabs: the hero's
// name with job, level, awakening and attack and defence properties, and below them the stat
// overview on every tab but the skill tab, which shows the skill overview (the set's slots).
// Redrawn on every hero, equipment, berserker-set or skill-slot change, also while hidden. Starts
// one frame after it is made, when the popup's template is complete.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "src/model/battle/unit/hero/hero_info.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/services/game/scene_enum.h"
#include "src/model/player/equipment_enum.h"
#include "src/features/hero/ui/overview/skill_overview.h"
#include "src/features/hero/ui/overview/stat/stat_overview.h"

namespace ns_hero::manage::overview {

class overview : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_hero.manage.overview.overview";
  using scene_index_t = ns_scene::scene_enum::index;

  bool add_event() override;
  bool remove_event() override;
  // Called at each tab selection (the tab as its integer): keeps the scene and set; the skill
  // tab shows the skill overview (redrawn for that set), every other tab the stat overview; true.
  bool set_part(int in_type, scene_index_t in_scene_index, int in_set_index);
  // False without the player's hero entry (the texts stay as they were).
  bool refresh();
  void set_name();
  void set_text_info(const ns_unit::hero::hero_info& in_hero_info);
  static std::string str_property_atk();
  static std::string str_property_def();

  void onHeroRefresh(ns_unit::hero::hero_enum::index in_index);
  void onEquipmentEquipRefresh(scene_index_t in_scene_index, int in_set_index, ns_equipment::equipment_enum::type in_type);
  void onSkillEquipRefresh(scene_index_t in_scene_index, int in_set_index, int in_slot);
  void onBerserkerEquipRefresh(scene_index_t in_scene_index, int in_set_index);

  void set_widgets(engine::ui::text* in_txt_name, engine::ui::text* in_txt_info, stat::stat_overview* in_stat_overview,
                   skill_overview* in_skill_overview) {
    txt_name_ = in_txt_name;
    txt_info_ = in_txt_info;
    stat_overview_ = in_stat_overview;
    skill_overview_ = in_skill_overview;
  }
  engine::ui::text* txt_name() const { return txt_name_.get(); }
  engine::ui::text* txt_info() const { return txt_info_.get(); }
  stat::stat_overview* get_stat_overview() const { return stat_overview_.get(); }
  skill_overview* get_skill_overview() const { return skill_overview_.get(); }
  scene_index_t scene_index() const { return scene_index_; }
  int set_index() const { return set_index_; }

 protected:
  void on_enable() override;

 private:
  engine::routine start_next_frame();

  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_info_;
  engine::ref<stat::stat_overview> stat_overview_;
  engine::ref<skill_overview> skill_overview_;
  scene_index_t scene_index_ = scene_index_t::NONE;
  int set_index_ = -1;
  bool did_start_ = false;
};

}  // namespace ns_hero::manage::overview
