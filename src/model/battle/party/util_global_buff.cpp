/*
 * Turns a party's slots into ability records in two passes. make_property_list looks up each
 * slotted soldier's table row and tallies the properties, then make_party_buff turns each tally
 * into one record: the tally's property picks the ability and its count picks the ratio. Slots
 * holding properties A, B, A and one empty slot give the tallies A 2 and B 1, and so ratios of
 * 0.10 and 0.03.
 */
#include "src/model/battle/party/util_global_buff.h"

#include "src/model/battle/rules/converter_property_damage_add_ability_mgr.h"
#include "src/model/battle/rules/property/property_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/model/battle/party/party_info_mgr.h"

namespace ns_party {

// A party that exists but yields no property gives an empty list rather than null, so callers that
// care can tell it from a missing party.
std::shared_ptr<util_global_buff::count_list> util_global_buff::make_property_list(
    ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team) const {
  const party_info_mgr* parties = party_info_mgr::get_info_mgr(in_team);
  // The -1 stands in place of a set index, so the scene's current party is read.
  const party_info* party = parties ? parties->get_party_info(in_scene, -1) : nullptr;
  if (!party) return nullptr;
  auto out = std::make_shared<count_list>();
  for (int slot = 0; slot < party_info::PARTY_SLOT_COUNT; ++slot) {
    const auto member = party->get_party_soldier_index(slot);
    // An empty slot gets a null row without a table lookup, and one check below then skips it
    // together with unknown soldiers.
    const auto row = member == party_info::soldier_index::NONE
                         ? nullptr
                         : ns_unit::soldier::soldier_mgr::instance().get_data(member);
    if (!row || row->property == ns_property::property_enum::index::NONE) continue;
    // The pointer leads into the vector and is used at once; the push_back in the other branch
    // could invalidate one kept longer.
    if (type_count_data* entry = get_type_count_data(out.get(), row->property)) {
      ++entry->count;
    } else {
      out->push_back({row->property, 1});
    }
  }
  return out;
}

// Null and empty tallies both end as null here. A non-null result can still be empty, when no
// tallied property maps to an ability.
std::shared_ptr<util_global_buff::ability_list> util_global_buff::make_party_buff(
    ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team) const {
  const auto properties = make_property_list(in_scene, in_team);
  if (!properties || properties->empty()) return nullptr;
  auto out = std::make_shared<ability_list>();
  for (const type_count_data& entry : *properties) {
    if (entry.count <= 0) continue;
    const auto ability = get_ability_index(entry.property);
    if (ability == ns_ability::ability_enum::index::NONE) continue;
    out->push_back(std::make_shared<ns_ability::ability_stat_data>(
        ability, get_buff_ratio(entry.count), 1.0f, -1.0f, -1.0f, ns_skill::skill_enum::target_type::HERO_UNIQUE_DEVO,
        ns_unit::stat_enum::index::NONE));
  }
  return out;
}

// Takes two lookups: the property's row names the property it is strong against, and the converter
// maps that one to the team-wide ability.
ns_ability::ability_enum::index util_global_buff::get_ability_index(ns_property::property_enum::index in_property) {
  const auto row = ns_property::property_mgr::instance().get_data(in_property);
  if (!row) return ns_ability::ability_enum::index::NONE;
  return converter_property_damage_add_ability_mgr::instance().get_ability_global_index(row->strong_index());
}

float util_global_buff::get_buff_ratio(int in_count) {
  if (in_count < 1) return 0.0f;
  if (in_count == 1) return 0.03f;
  return in_count == 2 ? 0.10f : 0.20f;
}

// The result points into the list itself so that the caller can raise the count in place; it holds
// only until the list grows.
util_global_buff::type_count_data* util_global_buff::get_type_count_data(count_list* in_list,
                                                                         ns_property::property_enum::index in_property) {
  if (!in_list || in_property == ns_property::property_enum::index::NONE) return nullptr;
  for (type_count_data& entry : *in_list) {
    if (entry.property == in_property) return &entry;
  }
  return nullptr;
}

}  // namespace ns_party
