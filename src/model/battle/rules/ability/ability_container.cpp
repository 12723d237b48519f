/*
 * Keeps one entry per ability index and lets the ability's effect type decide how it is stored,
 * merged and read. refresh_ability is the way in for new records: it looks up the table row and
 * hands the record to one of three init_item_using functions, each working with its own entry
 * class. The getters cast the entry back to the class they expect, so asking for the wrong kind
 * yields a zero, false or null result. clone and copy move entries between containers, and
 * remove_item takes a maker's share out again. The table exists from init until dispose, and the
 * functions that touch it check for it first.
 */
#include "src/model/battle/rules/ability/ability_container.h"

#include "src/model/battle/rules/ability/ability_container_data_bool.h"
#include "src/model/battle/rules/ability/ability_container_data_normal.h"
#include "src/model/battle/rules/ability/ability_container_data_stat.h"
#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/model/battle/unit/unit.h"

namespace ns_ability {

namespace {

using effect = ability_enum::effect_type;

// An index without a table row reads as NONE, which the getters below treat like a kind they do
// not serve, giving 0.
effect effect_of(ability_enum::index in_index) {
  const auto row = ability_mgr::instance().get_data(in_index);
  return row ? row->effect_type() : effect::NONE;
}

}  // namespace

bool ability_container::init() {
  items_ = std::make_unique<table>();
  return true;
}

// in_buff_type matters only for STAT_CHANGE; the other kinds ignore it. True means the record was
// accepted, not that a stored number changed: a PROB record weaker than the held one still returns
// true.
bool ability_container::refresh_ability(const ability_stat_data* in_data, bool in_is_enable_global_buff,
                                        buff_type in_buff_type, team_type in_maker_team, int in_maker_unit_id) {
  if (!in_data) return false;
  const auto row = ability_mgr::instance().get_data(in_data->index());
  if (!row) return false;
  if (row->is_global_buff() && !in_is_enable_global_buff) return false;
  switch (row->effect_type()) {
    case effect::PROB: return init_item_using_data(in_data->index(), in_data, in_maker_team, in_maker_unit_id);
    case effect::STAT_CHANGE:
      return init_item_using_stat(in_data->index(), in_data->ratio(), in_buff_type, in_maker_team, in_maker_unit_id);
    case effect::ETC: return init_item_using_etc(in_data->index(), in_maker_team, in_maker_unit_id);
    default: return false;
  }
}

bool ability_container::refresh_ability(const ability_stat_data* in_data, bool in_is_enable_global_buff,
                                        buff_type in_buff_type, const ns_unit::unit* in_maker_unit) {
  // The unit is checked here because its team and id are read before the other overload runs.
  if (!in_data || !in_maker_unit) return false;
  return refresh_ability(in_data, in_is_enable_global_buff, in_buff_type, in_maker_unit->team(), in_maker_unit->id());
}

// Each number is compared on its own, so the merged entry can mix several sources. Held ratio 0.2,
// probability 0.5, cooldown 10 and duration 3, merged with 0.3, 0.4, 8 and 3, become 0.3, 0.5, 8
// and 3, and the new maker takes over.
bool ability_container::init_item_using_data(ability_enum::index in_index, const ability_stat_data* in_data,
                                             team_type in_maker_team, int in_maker_unit_id) {
  if (!items_) return false;
  auto held = std::dynamic_pointer_cast<ability_container_data_normal>(items_->get_item(in_index));
  // A missing entry, one of another class and one without a record all end here, and the new entry
  // takes the place under the index.
  if (!held || !held->data()) {
    return add_item(in_index, std::make_shared<ability_container_data_normal>(in_maker_team, in_maker_unit_id, in_data));
  }
  bool changed = false;
  if (in_data->ratio() > held->ratio()) {
    held->set_ratio(in_data->ratio());
    changed = true;
  }
  if (in_data->probability() > held->probability()) {
    held->set_probability(in_data->probability());
    changed = true;
  }
  if (in_data->cooltime() < held->cooltime()) {
    held->set_cooltime(in_data->cooltime());
    changed = true;
  }
  if (in_data->duration() > held->duration()) {
    held->set_duration(in_data->duration());
    changed = true;
  }
  // The comparisons are strict, so an equal or weaker record leaves the old maker in place. That
  // maker decides who may later withdraw the entry through remove_item.
  if (changed) {
    held->set_maker_team(in_maker_team);
    held->set_maker_unit_id(in_maker_unit_id);
  }
  return true;
}

// The held entry sorts the value by source itself, so a second source adds its own item and does
// not overwrite the first one's.
bool ability_container::init_item_using_stat(ability_enum::index in_index, float in_value, buff_type in_buff_type,
                                             team_type in_maker_team, int in_maker_unit_id) {
  if (!items_) return false;
  if (auto held = std::dynamic_pointer_cast<ability_container_data_stat>(items_->get_item(in_index))) {
    held->add_item(in_buff_type, in_maker_team, in_maker_unit_id, in_value);
    return true;
  }
  return add_item(in_index,
                  std::make_shared<ability_container_data_stat>(in_buff_type, in_maker_team, in_maker_unit_id, in_value));
}

// A held index is refused before anything is built, which keeps the first maker on the flag.
bool ability_container::init_item_using_etc(ability_enum::index in_index, team_type in_maker_team,
                                            int in_maker_unit_id) {
  if (!items_ || items_->has_item(in_index)) return false;
  return add_item(in_index, std::make_shared<ability_container_data_bool>(in_maker_team, in_maker_unit_id, true));
}

ability_container::entry_ptr ability_container::get_item(ability_enum::index in_index) const {
  if (!items_ || in_index == ability_enum::index::NONE) return nullptr;
  return items_->get_item(in_index);
}

bool ability_container::add_item(ability_enum::index in_index, entry_ptr in_entry) {
  if (!items_ || in_index == ability_enum::index::NONE || !in_entry) return false;
  return items_->add(in_index, std::move(in_entry));
}

// Both team and unit id must match, since the entry records its maker by the pair. Handles that no
// longer lead to a unit are skipped.
bool ability_container::is_exist_item(const ability_container_data* in_entry, const unit_list* in_unit_list) const {
  if (!in_entry || !in_unit_list) return false;
  for (const auto& handle : *in_unit_list) {
    const ns_unit::unit* u = handle.get();
    if (u && u->team() == in_entry->maker_team() && u->id() == in_entry->maker_unit_id()) return true;
  }
  return false;
}

std::shared_ptr<ability_stat_data> ability_container::get_ability_stat_data(ability_enum::index in_index) const {
  const auto held = std::dynamic_pointer_cast<ability_container_data_normal>(get_item(in_index));
  return held ? held->data() : nullptr;
}

// in_is_check_enable has no effect on STAT_CHANGE, whose value is returned without a use check.
float ability_container::get_ratio(ability_enum::index in_index, bool in_is_check_enable) const {
  switch (effect_of(in_index)) {
    case effect::STAT_CHANGE: return get_stat_value(in_index);
    case effect::PROB: {
      const auto held = std::dynamic_pointer_cast<ability_container_data_normal>(get_item(in_index));
      if (!held || !held->data()) return 0.0f;
      // The check runs anew on each call, so get_ratio and get_duration asked one after the other
      // with checking on can disagree about the same entry.
      if (in_is_check_enable && !held->data()->is_enable_use(0.0f, false)) return 0.0f;
      return held->ratio();
    }
    default: return 0.0f;
  }
}

float ability_container::get_duration(ability_enum::index in_index, bool in_is_check_enable) const {
  if (effect_of(in_index) != effect::PROB) return 0.0f;
  const auto held = std::dynamic_pointer_cast<ability_container_data_normal>(get_item(in_index));
  if (!held || !held->data()) return 0.0f;
  if (in_is_check_enable && !held->data()->is_enable_use(0.0f, false)) return 0.0f;
  return held->duration();
}

float ability_container::get_prob(ability_enum::index in_index) const {
  if (effect_of(in_index) != effect::PROB) return 0.0f;
  const auto held = std::dynamic_pointer_cast<ability_container_data_normal>(get_item(in_index));
  return held && held->data() ? held->probability() : 0.0f;
}

float ability_container::get_stat_value(ability_enum::index in_index) const {
  const auto held = std::dynamic_pointer_cast<ability_container_data_stat>(get_item(in_index));
  return held ? held->value() : 0.0f;
}

bool ability_container::get_bool_value(ability_enum::index in_index) const {
  const auto held = std::dynamic_pointer_cast<ability_container_data_bool>(get_item(in_index));
  return held && held->is_ok();
}

// Flag and numbers entries go as a whole, while a stat entry loses one source at a time. With
// units 3 and 5 of one team contributing, removing 3 keeps the entry with 5's value, and removing
// 5 then drops the index too.
bool ability_container::remove_item(ability_enum::index in_index, const ns_unit::unit* in_maker_unit,
                                    bool in_is_force) {
  if (!items_ || in_index == ability_enum::index::NONE || !in_maker_unit) return false;
  const entry_ptr held = items_->get_item(in_index);
  if (!held) return false;
  const team_type team = in_maker_unit->team();
  const int id = in_maker_unit->id();
  // For a stat entry is_proper_maker accepts any contributing source, not just the one that
  // created it.
  if (!in_is_force && !held->is_proper_maker(team, id)) return false;
  auto stat = std::dynamic_pointer_cast<ability_container_data_stat>(held);
  if (!stat) return items_->remove(in_index);
  // Force does not widen this step: a unit without an item in the stat entry removes nothing and
  // gets false.
  if (!stat->remove_item(team, id)) return false;
  // An entry that still has items must stay for its other sources; only an emptied one falls
  // through to have its index removed.
  if (stat->count() > 0) return true;
  return items_->remove(in_index);
}

bool ability_container::reset() {
  if (!items_) return false;
  return items_->reset();
}

// The copy constructors of the numbers and stat entries duplicate the records and items they hold,
// so later merges into the copy do not reach the source.
ability_container::entry_ptr ability_container::copy_entry(const ability_container_data& in_entry) {
  if (const auto* flag = dynamic_cast<const ability_container_data_bool*>(&in_entry)) {
    return std::make_shared<ability_container_data_bool>(*flag);
  }
  if (const auto* numbers = dynamic_cast<const ability_container_data_normal*>(&in_entry)) {
    return std::make_shared<ability_container_data_normal>(*numbers);
  }
  if (const auto* stat = dynamic_cast<const ability_container_data_stat*>(&in_entry)) {
    return std::make_shared<ability_container_data_stat>(*stat);
  }
  return nullptr;
}

bool ability_container::clone(const ability_container* in_src) {
  // Must come before the reset, which would otherwise empty the source along with this container.
  if (in_src == this) return in_src->items_ && !in_src->items_->index_list().empty();
  // Runs before the source is checked, so a failed clone leaves this container empty rather than
  // with its old abilities.
  reset();
  if (!in_src || !in_src->items_ || !items_) return false;
  const std::vector<ability_enum::index>& keys = in_src->items_->index_list();
  for (ability_enum::index key : keys) {
    if (key == ability_enum::index::NONE) continue;
    const entry_ptr entry = in_src->items_->get_item(key);
    if (!entry) continue;
    if (entry_ptr made = copy_entry(*entry)) items_->add(key, std::move(made));
  }
  // Tells whether the source had indices, even if some of them were skipped above.
  return !keys.empty();
}

// Unlike clone, this keeps what the container already holds and merges by kind: stat items by
// source, numbers by the best-of rule in init_item_using_data.
bool ability_container::copy(const ability_container* in_src, const unit_list* in_target_unit_list) {
  if (!in_src || !in_src->items_ || !items_) return false;
  // The source may be this container: walk a snapshot of its keys.
  const std::vector<ability_enum::index> keys = in_src->items_->index_list();
  for (ability_enum::index key : keys) {
    if (key == ability_enum::index::NONE) continue;
    const entry_ptr entry = in_src->items_->get_item(key);
    if (!entry) continue;
    // Without a target list this filter is off and entries are taken whoever made them.
    if (in_target_unit_list && !is_exist_item(entry.get(), in_target_unit_list)) continue;
    if (const auto stat = std::dynamic_pointer_cast<ability_container_data_stat>(entry)) {
      if (auto own = std::dynamic_pointer_cast<ability_container_data_stat>(items_->get_item(key))) {
        own->copy(stat.get());
      } else {
        // Copies the stat entry instead of sharing the pointer, so the two containers do not sum
        // into the same items.
        items_->add(key, std::make_shared<ability_container_data_stat>(*stat));
      }
    } else if (std::dynamic_pointer_cast<ability_container_data_bool>(entry)) {
      items_->add(key,
                  std::make_shared<ability_container_data_bool>(entry->maker_team(), entry->maker_unit_id(), true));
    } else if (const auto numbers = std::dynamic_pointer_cast<ability_container_data_normal>(entry)) {
      // Passing the entry's own maker keeps the source unit as maker instead of the holder doing
      // the copying.
      if (numbers->data()) init_item_using_data(key, numbers->data().get(), entry->maker_team(), entry->maker_unit_id());
    }
  }
  return !keys.empty();
}

}  // namespace ns_ability
