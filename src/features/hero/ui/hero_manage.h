// ns_hero::manage::hero_manage: the popup HERO_MANAGE, where the player raises the hero: stat
// level-ups for gold and growth points on their tabs, with the overview panel and the popup's own
// goods bar, the hero skill tree on its tab with the skill brief beside it, the awakening tab,
// and the berserker forms on their tab with the berserker brief beside it. Opened by
// hero_mgr::show_manage with [scene, set, tab]; keeps that scene and set for its life and hands
// them to every tab, the overview and the briefs. Applies no rule of its own.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "src/services/app/popup/popup.h"
#include "src/framework/widget/part_base.h"
#include "src/services/game/scene_enum.h"
#include "src/model/battle/objects/berserker/berserker_enum.h"
#include "src/features/hero/ui/berserker/berserker_brief.h"
#include "src/features/hero/ui/overview/overview.h"
#include "src/features/hero/ui/skill_brief.h"
#include "src/model/battle/unit/hero/skill_hero_enum.h"

namespace ns_hero::manage {

class hero_manage : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_hero.manage.hero_manage";

  // The tabs, in registration order.
  enum class type : int { NONE = -1, LEVELUP = 0, GROWTH = 1, AWAKENING = 2, SKILL = 3, BERSERKER = 4, END = 5 };

  // [scene, set, tab]; false for fewer than three entries.
  bool set_info(const obj_list& in_obj_list) override;
  bool hide(bool in_use_tween) override;
  void dispose() override;
  bool add_event() override;
  bool remove_event() override;

  void onClickTab(type in_type);
  // Shows the tab's page (a tab this popup lacks shows LEVELUP), refreshes it with [scene, set],
  // sets the overview and announces the tab; false without the registry.
  bool set_part(type in_type);

  // The skill brief follows the skill rules' brief events; showing one brief hides the other.
  void onSkillOverviewShow(ns_skill_hero::skill_hero_enum::index in_index);
  void onSkillOverviewHide();
  bool show_skill_brief(ns_skill_hero::skill_hero_enum::index in_index);
  bool hide_skill_brief();
  // The berserker brief follows the berserker rules' brief events the same way; a form the brief
  // cannot show hides it.
  void onBerserkerBriefShow(ns_berserker::berserker_enum::index in_index);
  void onBerserkerBriefHide();
  bool show_berserker_brief(ns_berserker::berserker_enum::index in_index);
  bool hide_berserker_brief();
  bool hide_brief_all();
  // The skill brief stays only on the SKILL tab, the berserker brief only on the BERSERKER tab.
  bool check_brief_hide(type in_type);

  void set_overview(overview::overview* in_overview) { overview_ = in_overview; }
  void set_skill_brief(skill_brief* in_brief) { skill_brief_ = in_brief; }
  skill_brief* get_skill_brief() const { return skill_brief_.get(); }
  void set_berserker_brief(berserker_brief* in_brief) { berserker_brief_ = in_brief; }
  berserker_brief* get_berserker_brief() const { return berserker_brief_.get(); }
  overview::overview* get_overview() const { return overview_.get(); }
  part_base<type>* part() const { return part_base_.get(); }
  ns_scene::scene_enum::index scene_index() const { return scene_index_; }
  int set_index() const { return set_index_; }

 protected:
  void init() override;
  bool reset() override;

 private:
  void init_tab();

  engine::ref<overview::overview> overview_;
  engine::ref<skill_brief> skill_brief_;
  engine::ref<berserker_brief> berserker_brief_;
  std::unique_ptr<part_base<type>> part_base_;
  ns_scene::scene_enum::index scene_index_ = ns_scene::scene_enum::index::NONE;
  int set_index_ = -1;
};

}  // namespace ns_hero::manage
