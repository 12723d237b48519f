/*
 * Fills the raid's third side with random units instead of a saved roster. Each draw goes to an
 * internal step that makes one level 1 record and queues it, heroes first and soldiers after them.
 * Soldiers are drawn from a list filtered beforehand, so that a draw does not land on a kind that
 * cannot be made.
 */
#include "src/model/battle/objects/team/util_make_reserved_other.h"

#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/hero/other_hero_list.h"
#include "src/model/battle/unit/soldier/local_data.h"
#include "src/model/battle/unit/soldier/other_soldier_list.h"
#include "src/model/battle/objects/berserker/berserker_enum.h"
#include "src/framework/core/util_mgr.h"

namespace ns_team {

bool util_make_reserved_other::make(team_abstract* in_team) {
  if (!in_team) return false;
  // Neither answer is looked at: a side whose hero list is of another type still gets its
  // soldiers, and the other way round.
  make_hero(in_team);
  make_soldier(in_team);
  return true;
}

bool util_make_reserved_other::make_hero(team_abstract* in_team) {
  if (!in_team) return false;
  auto* list = dynamic_cast<ns_unit::hero::other_hero_list*>(in_team->hero_list());
  if (!list) return false;
  for (int i = 0; i < HERO_COUNT; ++i) {
    // The one hero there is, drawn as any other unit of the side.
    const int drawn = util_mgr::instance().random_value(0, 1, false);
    // The answer for a single hero is not counted, so one failed record leaves the side a hero
    // short and the loop goes on.
    make_hero_internal(static_cast<ns_unit::hero::hero_enum::index>(drawn), list, in_team);
  }
  return true;
}

bool util_make_reserved_other::make_hero_internal(ns_unit::hero::hero_enum::index in_hero_index,
                                                  ns_unit::unit_list_abstract* in_list, team_abstract* in_team) {
  // Cast to the common hero list, not to the other side's own, so this step works with the hero
  // list of whichever side is passed in.
  auto* list = dynamic_cast<ns_unit::hero::hero_list_abstract*>(in_list);
  if (!list || !in_team) return false;
  auto data = list->make_data(in_hero_index, 1);
  if (!data) return false;
  // Form and armour have to be set before the record is moved into the queue, because data is
  // empty after the move.
  data->set_berserker_index(static_cast<int>(ns_berserker::berserker_enum::index::NONE));
  const ns_unit::hero::hero_kit* kit = ns_unit::hero::hero_mgr::instance().kit();
  // Without a hero kit there is nothing to draw from, and the armour index becomes -1.
  data->set_armor_index(kit ? kit->random_armor_index() : -1);
  return in_team->add_make_reserved_item(std::move(data));
}

std::vector<int> util_make_reserved_other::playable_soldiers() {
  std::vector<int> out;
  const ns_unit::soldier::local_data& table = ns_unit::soldier::local_data::instance();
  const std::vector<int>* keys = table.index_list();
  // A table without a key list gives an empty result, which make_soldier turns into false.
  if (!keys) return out;
  for (int key : *keys) {
    const auto row = table.get_data_using_index(key);
    // The order matters: the row is tested for null before its stats and star are read. A row for
    // which check_exception_star answers true is left out.
    if (row && row->base_stat() && !row->check_exception_star()) out.push_back(key);
  }
  return out;
}

bool util_make_reserved_other::make_soldier(team_abstract* in_team) {
  if (!in_team) return false;
  auto* list = dynamic_cast<ns_unit::soldier::other_soldier_list*>(in_team->soldier_list());
  if (!list) return false;
  // Drawn from the soldiers the table describes (their star set): a kind without its row cannot
  // be made, and the first unit that cannot be made ends the side's making, leaving the rest of
  // the allies out; a row without its stats makes a soldier born without hit points.
  const std::vector<int> kinds = playable_soldiers();
  // Must come before the loop, since an empty list has no element to draw.
  if (kinds.empty()) return false;
  for (int i = 0; i < SOLDIER_COUNT; ++i) {
    // The result indexes kinds, so the upper bound has to stay excluded: with 40 kinds the draw
    // must lie in 0 to 39. Kinds are not removed once drawn, so the same soldier may come several
    // times.
    const int drawn = util_mgr::instance().random_value(0, static_cast<int>(kinds.size()), false);
    make_soldier_internal(static_cast<ns_unit::soldier::soldier_enum::index>(kinds[drawn]), list, in_team);
  }
  return true;
}

bool util_make_reserved_other::make_soldier_internal(ns_unit::soldier::soldier_enum::index in_soldier_index,
                                                     ns_unit::unit_list_abstract* in_list, team_abstract* in_team) {
  auto* list = dynamic_cast<ns_unit::soldier::soldier_list_abstract*>(in_list);
  if (!list || !in_team) return false;
  // Level 1 and awakening 0, where make_party_soldier passes the values from the roster.
  auto data = list->make_normal_data(in_soldier_index, 1, 0, ns_unit::unit_enum::make_type::NORMAL, -1);
  return data && in_team->add_make_reserved_item(std::move(data));
}

}  // namespace ns_team
