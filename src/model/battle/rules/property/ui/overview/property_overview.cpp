/*
 * Runs the element overview popup, whose rows depend on two selections: the element tab held by
 * part_base_ and the sort type held by the sort list. Neither is copied here; property() and
 * sort_type() read them whenever the rows or the help text are rebuilt. A tab click goes through
 * set_part and a sort change through onSortRefresh, and both end in make_list and set_help. init
 * has to run first, since it creates part_base_.
 */
#include "src/model/battle/rules/property/ui/overview/property_overview.h"

#include <string>

#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/rules/property/property_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_property::overview {

using element = property_enum::index;
using sort = ns_sort::sort_enum::type;

void property_overview::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, list_.get(), "list");
  u.check_null(TAG, sort_list_.get(), "sort_list");
  u.check_null(TAG, txt_help_.get(), "txt_help");
  // Has to exist before init_tab, which returns without adding a tab when it is null.
  part_base_ = std::make_unique<part_base<element>>();
  init_tab();
}

void property_overview::init_tab() {
  const util_mgr& u = util_mgr::instance();
  engine::game_object* contents = u.find_game_obj(&transform(), "contents");
  engine::game_object* tab = contents ? u.find_game_obj(&contents->transform(), "tab") : nullptr;
  if (!tab || !part_base_) return;
  static constexpr struct {
    element property;
    const char* name;
  } tabs[] = {{element::WATER, "item_water"}, {element::FIRE, "item_fire"},     {element::LAND, "item_land"},
              {element::WIND, "item_wind"},   {element::BRIGHT, "item_bright"}, {element::DARKNESS, "item_darkness"}};
  for (const auto& t : tabs) {
    const element property = t.property;
    // The tab label is read once here, in the language current at that moment; refresh does not
    // renew it.
    part_base_->add_owner_tab(this, property, &tab->transform(), t.name, property_mgr::instance().str_name(property));
  }
}

bool property_overview::add_event() {
  if (!popup::add_event()) return false;
  // Subscribed only after the base popup accepts the call; remove_event mirrors this with the same
  // object and method.
  if (sort_property* s = sort_list_.get()) s->event_refresh.add(this, &property_overview::onSortRefresh);
  return true;
}

bool property_overview::remove_event() {
  if (!popup::remove_event()) return false;
  if (sort_property* s = sort_list_.get()) s->event_refresh.remove(this, &property_overview::onSortRefresh);
  return true;
}

void property_overview::dispose() {
  // The tabs are disposed of before the base popup they were added for.
  if (part_base_) part_base_->dispose();
  popup::dispose();
}

bool property_overview::set_info(const obj_list& in_obj_list) {
  (void)in_obj_list;
  // The sort type is set before the tab because set_part builds the rows at once and reads it.
  // HAVE is not DEFENSE, so the popup opens with WATER as the attacker.
  reset_sort_list(sort::HAVE);
  set_part(element::WATER);
  return true;
}

void property_overview::onClickTab(element in_property) {
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_property);
}

void property_overview::onSortRefresh(sort in_sort_type) {
  (void)in_sort_type;
  make_list();
  set_help();
}

bool property_overview::set_part(element in_property) {
  if (!part_base_) return false;
  // The type has to change first, since make_list reads the selected element back through
  // property().
  part_base_->set_type(in_property, false);
  make_list();
  set_help();
  return true;
}

bool property_overview::refresh() {
  make_list();
  set_help();
  return true;
}

bool property_overview::reset_sort_list(sort in_sort_type) {
  sort_property* s = sort_list_.get();
  if (!s) return false;
  s->set_current_sort_type(in_sort_type);
  return true;
}

bool property_overview::make_list() {
  list* rows = list_.get();
  return rows && rows->make_items(property(), sort_type());
}

bool property_overview::set_help() {
  // Splits the sort types as make_items does: DEFENSE alone gets the defence text, while HAVE, or
  // NONE when there is no sort list, gets the attack text.
  const char* key = sort_type() == sort::DEFENSE ? "PROPERTY_DEFENSE_HELP" : "PROPERTY_ATTACK_HELP";
  return util_mgr::instance().set_text(txt_help_.get(), lang_mgr::instance().get_text(key), "");
}

element property_overview::property() const { return part_base_ ? part_base_->current_type() : element::NONE; }

sort property_overview::sort_type() const {
  const sort_property* s = sort_list_.get();
  return s ? s->current_sort_type() : sort::NONE;
}

}  // namespace ns_property::overview
