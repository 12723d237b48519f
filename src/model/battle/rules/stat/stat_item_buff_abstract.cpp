/*
 * Manages the two buff lists of a stat, one of ratios and one of flat values, plus a running
 * origin ratio. Ordinary ids are unique within a list, while the two global ids may be stacked and
 * are summed when read. The push, add and remove operations change only the stored entries; buff,
 * buff_value, restore and buff_origin_ratio also recalculate through the kind's calc_value. Code
 * that uses the bare operations has to recalculate itself, for instance with refresh.
 */
#include "src/model/battle/rules/stat/stat_item_buff_abstract.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "src/model/battle/objects/buff/buff_enum.h"

namespace ns_unit {

namespace {

constexpr int ID_INFINITY = ns_buff::buff_enum::ID_TYPE_INFINITY;
constexpr int ID_REVISE = ns_buff::buff_enum::ID_TYPE_INFINITY_REVISE;

}  // namespace

bool stat_item_buff_abstract::is_zero_amount(float in_value) {
  const float a = std::fabs(in_value);
  // For ordinary amounts the limit is a millionth of the amount itself, which the amount never
  // falls below: 0.001 is tested against 0.000000001 and counts as non-zero. Only 0 and the very
  // tiniest floats, under eight times the smallest denormal, count as zero.
  return a < std::max(0.000001f * a, 8.0f * std::numeric_limits<float>::denorm_min());
}

bool stat_item_buff_abstract::is_refused_amount(float in_value) {
  return !std::isfinite(in_value) || is_zero_amount(in_value);
}

bool stat_item_buff_abstract::is_global_id(int in_id) { return in_id == ID_INFINITY || in_id == ID_REVISE; }

bool stat_item_buff_abstract::reset_buff(bool in_is_except_global_buff, bool in_is_calc_value) {
  // Both lists are reset before the results are combined; joining the two calls with || would skip
  // the value list whenever the ratio list changed.
  const bool ratio_changed = reset_buff_internal(&buff_list_, in_is_except_global_buff);
  const bool value_changed = reset_buff_internal(&buff_value_list_, in_is_except_global_buff);
  const bool changed = ratio_changed || value_changed;
  if (changed && in_is_calc_value) calc_value();
  return changed;
}

bool stat_item_buff_abstract::reset_buff_internal(buff_list_type* in_list, bool in_is_except_global_buff) {
  if (!in_list) return false;
  if (in_is_except_global_buff) return remove_buff_except_global_buff(in_list);
  in_list->clear();
  // A full clear reports a change even if the list was already empty, so reset_buff then
  // recalculates whenever asked to. The variant that keeps global buffs reports one only if an
  // entry was erased.
  return true;
}

bool stat_item_buff_abstract::remove_buff_except_global_buff(buff_list_type* in_list) {
  if (!in_list) return false;
  const auto removed = std::erase_if(*in_list, [](const buff_ptr& e) { return !e || !is_global_id(e->id()); });
  return removed > 0;
}

bool stat_item_buff_abstract::remove_buff_internal(buff_list_type* in_list, const buff_list_type* in_remove_list) {
  if (!in_list || !in_remove_list) return false;
  bool removed = false;
  for (const buff_ptr& entry : *in_remove_list) {
    // Matches by shared pointer, not by id or amount, so a cloned entry is not found in the list
    // it was copied from. The remove list must be a different list from the one being erased from,
    // because it is being iterated here.
    auto it = std::find(in_list->begin(), in_list->end(), entry);
    if (it == in_list->end()) continue;
    in_list->erase(it);
    removed = true;
  }
  return removed;
}

// Leaves the current value stale; the caller recalculates. Entries with the revise id are kept.
bool stat_item_buff_abstract::remove_buff_infinity(team_type in_maker_team, int in_maker_unit_id) {
  const bool ratio_removed = remove_buff_infinity(&buff_list_, in_maker_team, in_maker_unit_id);
  const bool value_removed = remove_buff_infinity(&buff_value_list_, in_maker_team, in_maker_unit_id);
  return ratio_removed || value_removed;
}

bool stat_item_buff_abstract::remove_buff_infinity(buff_list_type* in_list, team_type in_maker_team,
                                                   int in_maker_unit_id) {
  if (!in_list) return false;
  const auto removed = std::erase_if(*in_list, [&](const buff_ptr& e) {
    if (!e || e->id() != ID_INFINITY) return false;
    // Team NONE and a negative unit id act as wildcards. NONE with unit 7 removes the infinity
    // buffs made by unit 7 of any team; NONE with -1 removes them all.
    if (in_maker_team != team_type::NONE && e->maker_team() != in_maker_team) return false;
    return in_maker_unit_id < 0 || e->maker_unit_id() == in_maker_unit_id;
  });
  return removed > 0;
}

bool stat_item_buff_abstract::buff(float in_ratio, int in_id, stat_enum::buff_type in_buff_type,
                                   team_type in_maker_team, int in_maker_unit_id) {
  // A refused buff leaves both the list and the current value untouched.
  if (!push_buff(in_id, in_ratio, in_buff_type, in_maker_team, in_maker_unit_id)) return false;
  calc_value();
  return true;
}

namespace {

bool push_entry(stat_item_buff_abstract::buff_list_type& io_list, int in_id, float in_amount,
                stat_enum::buff_type in_buff_type, ns_team::team_enum::team_type in_maker_team, int in_maker_unit_id) {
  if (in_id < 0 || stat_item_buff_abstract::is_refused_amount(in_amount)) return false;
  // A repeated ordinary id is refused, not replaced: the first amount stays until it is removed.
  // Global ids pass this test and stack. Each list is checked on its own, so one id may hold both
  // a ratio and a flat value.
  if (stat_item_buff_abstract::is_exist_buff(in_id, &io_list)) return false;
  io_list.push_back(
      std::make_shared<unit_stat_buff_info>(in_id, in_amount, in_buff_type, in_maker_team, in_maker_unit_id));
  return true;
}

}  // namespace

bool stat_item_buff_abstract::push_buff(int in_id, float in_ratio, stat_enum::buff_type in_buff_type,
                                        team_type in_maker_team, int in_maker_unit_id) {
  return push_entry(buff_list_, in_id, in_ratio, in_buff_type, in_maker_team, in_maker_unit_id);
}

bool stat_item_buff_abstract::buff_value(float in_value, int in_id, stat_enum::buff_type in_buff_type,
                                         team_type in_maker_team, int in_maker_unit_id) {
  if (!push_buff_value(in_id, in_value, in_buff_type, in_maker_team, in_maker_unit_id)) return false;
  calc_value();
  return true;
}

bool stat_item_buff_abstract::push_buff_value(int in_id, float in_value, stat_enum::buff_type in_buff_type,
                                              team_type in_maker_team, int in_maker_unit_id) {
  return push_entry(buff_value_list_, in_id, in_value, in_buff_type, in_maker_team, in_maker_unit_id);
}

// Searches the ratio list only and erases the first match, so stacked entries of a global id go
// one per call. No recalculation; restore adds it.
bool stat_item_buff_abstract::remove_buff(int in_id) {
  if (in_id < 0) return false;
  auto it =
      std::find_if(buff_list_.begin(), buff_list_.end(), [in_id](const buff_ptr& e) { return e && e->id() == in_id; });
  if (it == buff_list_.end()) return false;
  buff_list_.erase(it);
  return true;
}

bool stat_item_buff_abstract::restore(int in_id) {
  if (!remove_buff(in_id)) return false;
  calc_value();
  return true;
}

int stat_item_buff_abstract::get_id_using_value(float in_ratio) const {
  if (in_ratio == 0.0f) return -1;
  for (const buff_ptr& e : buff_list_) {
    // Exact float comparison: the caller must pass the very ratio it stored, not one recomputed
    // with rounding. Among equal ratios the earliest entry wins.
    if (e && e->ratio() == in_ratio) return e->id();
  }
  return -1;
}

bool stat_item_buff_abstract::restore_using_ratio(float in_ratio) {
  // An unknown ratio gives id -1, which remove_buff refuses.
  return restore(get_id_using_value(in_ratio));
}

bool stat_item_buff_abstract::refresh() {
  calc_value();
  return true;
}

bool stat_item_buff_abstract::is_exist_buff(int in_id, const buff_list_type* in_list) {
  // Global ids are reported as absent even when present, which is what lets push_entry stack them.
  if (!in_list || in_id < 0 || is_global_id(in_id)) return false;
  return std::any_of(in_list->begin(), in_list->end(), [in_id](const buff_ptr& e) { return e && e->id() == in_id; });
}

bool stat_item_buff_abstract::clone_buff_list(const buff_list_type* in_source, buff_list_type* in_target) {
  if (!in_target) return false;
  in_target->clear();
  if (!in_source) return false;
  for (const buff_ptr& e : *in_source) {
    // Copies the entry itself, not the pointer, so the two stats share no buff objects.
    if (e) in_target->push_back(std::make_shared<unit_stat_buff_info>(*e));
  }
  return !in_source->empty();
}

float stat_item_buff_abstract::sum_with_id(const buff_list_type& in_list, int in_id) {
  float sum = 0.0f;
  for (const buff_ptr& e : in_list) {
    // ratio() carries the amount for both lists, flat values included. Summing matters for the
    // stacked global ids: two infinity entries of 0.25 and 0.5 give 0.75.
    if (e && e->id() == in_id) sum += e->ratio();
  }
  return sum;
}

float stat_item_buff_abstract::get_buff_ratio(int in_id) const {
  return in_id < 0 ? 0.0f : sum_with_id(buff_list_, in_id);
}

float stat_item_buff_abstract::get_buff_value(int in_id) const {
  return in_id < 0 ? 0.0f : sum_with_id(buff_value_list_, in_id);
}

float stat_item_buff_abstract::get_total_value(const buff_list_type* in_list) {
  if (!in_list) return 0.0f;
  float sum = 0.0f;
  for (const buff_ptr& e : *in_list) {
    // Revise entries stay out of the total and are read through infinity_revise_buff_ratio
    // instead. Ordinary 0.5, infinity 0.25 and revise 1 total 0.75.
    if (e && e->id() != ID_REVISE) sum += e->ratio();
  }
  return sum;
}

float stat_item_buff_abstract::infinity_buff_ratio() const { return sum_with_id(buff_list_, ID_INFINITY); }

float stat_item_buff_abstract::infinity_revise_buff_ratio() const { return sum_with_id(buff_list_, ID_REVISE); }

bool stat_item_buff_abstract::buff_origin_ratio(float in_ratio) {
  if (!add_buff_origin_ratio(in_ratio)) return false;
  // The origin is worked out first because calc_value builds on it.
  calc_origin_value();
  calc_value();
  return true;
}

bool stat_item_buff_abstract::add_buff_origin_ratio(float in_ratio) {
  // The kind decides what counts as zero here, unlike the buff lists, which use is_zero_amount. A
  // refused amount leaves the running ratio unchanged.
  if (is_zero_origin_amount(in_ratio) || !std::isfinite(in_ratio)) return false;
  origin_buff_ratio_ += in_ratio;
  return true;
}

// Touches no calculated value, so the owner must set or recalculate its values alongside.
void stat_item_buff_abstract::reset_buffs_and_origin_ratio() {
  buff_list_.clear();
  buff_value_list_.clear();
  origin_buff_ratio_ = 0.0f;
}

// Replaces both lists of this stat, and leaves its origin ratio as it was.
void stat_item_buff_abstract::clone_buff_lists(const stat_item_buff_abstract& in_source) {
  clone_buff_list(&in_source.buff_list_, &buff_list_);
  clone_buff_list(&in_source.buff_value_list_, &buff_value_list_);
}

}  // namespace ns_unit
