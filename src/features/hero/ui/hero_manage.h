// ns_hero::manage::hero_manage: the popup HERO_MANAGE, where the player raises the hero: stat
// level-ups for gold and growth points on their tabs, with the overview panel and the popup's own
// goods bar. Opened by hero_mgr::show_manage with [scene, set, tab]; keeps that scene and set for
// its life and hands them to every tab and the overview. Applies no rule of its own.
// least form: no skill or berserker tab and no skill or berserker brief (they come with those tabs).
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "src/app/popup/popup.h"
#include "src/app/widget/part_base.h"
#include "src/core/game/scene_enum.h"
#include "src/features/hero/ui/overview/overview.h"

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

  void onClickTab(type in_type);
  // Shows the tab's page (a tab this popup lacks shows LEVELUP), refreshes it with [scene, set],
  // sets the overview and announces the tab; false without the registry.
  bool set_part(type in_type);

  void set_overview(overview::overview* in_overview) { overview_ = in_overview; }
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
  std::unique_ptr<part_base<type>> part_base_;
  ns_scene::scene_enum::index scene_index_ = ns_scene::scene_enum::index::NONE;
  int set_index_ = -1;
};

}  // namespace ns_hero::manage
