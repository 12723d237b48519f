/*
 * Builds one row for each stat index with a positive awakening buff ratio, then fills the rows by
 * computing the hero's stats twice, at the given awakening level and one above. Row creation runs
 * once, from awake or from the first valid set_info, whichever comes first.
 */
#include "src/features/hero/ui/awakening/stat_list.h"

#include "engine/resources/templates.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_hero::manage::awakening {

namespace {
// The stat indices the awakening can raise are looked for up to here.
constexpr int STAT_INDEX_LAST = 100;
}  // namespace

void stat_list::init() {
  if (did_init_) return;
  // The first call counts even if it makes no rows, so set_widgets has to run before it.
  did_init_ = true;
  if (prefab_item_.empty() || !transform_list_) return;
  auto& heroes = ns_unit::hero::hero_mgr::instance();
  // The bound is inclusive, so indices 0 to 100 are tried, and rows appear in ascending index
  // order.
  for (int i = 0; i <= STAT_INDEX_LAST; ++i) {
    if (heroes.get_awakening_buff_ratio(i) <= 0.0f) continue;
    engine::game_object* obj = engine::templates::instantiate(prefab_item_, transform_list_.get());
    stat_item* row = obj ? obj->get_component<stat_item>() : nullptr;
    if (!row) continue;
    row->set_stat_index(static_cast<stat_item::stat_index_t>(i));
    // One under the other from the list's top, whether or not a layout pass runs while the page
    // is still hidden.
    auto& rt = engine::ui::rect_transform::of(*obj);
    // items_ does not hold the new row yet, so its size is the number of rows above. With a height
    // of 40 the rows land at y 0, -40 and -80.
    rt.set_anchored_position({rt.anchored_position().x, -rt.size_delta().y * static_cast<float>(items_.size())});
    items_.emplace_back(row);
  }
  engine::ui::layout_rebuilder::force_rebuild_layout_immediate(engine::ui::rect_transform::of(*transform_list_));
}

bool stat_list::set_info(int in_awakening) {
  if (in_awakening < 0) return false;
  // Makes sure the rows exist when the list is filled before its awake has run.
  init();
  const util_mgr& u = util_mgr::instance();
  const ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
  u.set_text(txt_current_title_.get(), units.str_awakening(in_awakening), "");
  u.set_text(txt_next_title_.get(), units.str_awakening(in_awakening + 1), "");
  return set_item_info(in_awakening);
}

bool stat_list::set_item_info(int in_awakening) {
  auto& heroes = ns_unit::hero::hero_mgr::instance();
  const auto hero = heroes.devo_info();
  if (!hero) return false;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  const auto scene = scenes ? scenes->current_scene_index() : ns_scene::scene_enum::index::NONE;
  ns_unit::unit_stat current;
  ns_unit::unit_stat next;
  // Both calls differ only in the last argument: for awakening 3, current is computed with 3 and
  // next with 4. The results go into local stats, so the two columns stay comparable.
  heroes.refresh_stat(hero->index(), &current, hero->ability_data(), scene, ns_team::team_enum::team_type::MY_TEAM, -1,
                      true, in_awakening);
  heroes.refresh_stat(hero->index(), &next, hero->ability_data(), scene, ns_team::team_enum::team_type::MY_TEAM, -1,
                      true, in_awakening + 1);
  for (const auto& row : items_) {
    if (row && row->stat_index() != stat_item::stat_index_t::NONE) row->set_info(current, next);
  }
  return true;
}

}  // namespace ns_hero::manage::awakening
