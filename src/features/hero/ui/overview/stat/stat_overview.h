// ns_hero::manage::overview::stat::stat_overview: the stat panel of the hero manage popup's
// overview: the hero's nine stats, previewing the growth points pending on the growth tab
// (hero_mgr's stat_refresh event carries them; null drops the preview), and the detail button to
// the player's own profile.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/features/hero/stat_overview_enum.h"
#include "src/features/hero/ui/overview/stat/list.h"

namespace ns_hero::manage::overview::stat {

class stat_overview : public ns_custom::callback::ComponentCustomCallback, public stat_overview_enum {
 public:
  static constexpr const char* TAG = "ns_hero.manage.overview.stat.stat_overview";

  bool add_event() override;
  bool remove_event() override;
  // Keeps the entry, refreshes its stats and draws the rows without preview; false for null.
  bool refresh(const std::shared_ptr<ns_unit::hero::hero_info>& in_hero_info);
  void onHeroStatRefresh(const list::plan* in_plan);
  // The detail button: the player's own profile on its STAT tab.
  void onDetailClick();

  void set_list(list* in_list) { list_ = in_list; }
  list* get_list() const { return list_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<list> list_;
  std::shared_ptr<ns_unit::hero::hero_info> hero_info_;
};

}  // namespace ns_hero::manage::overview::stat
