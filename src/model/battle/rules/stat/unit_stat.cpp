/*
 * Holds a unit's stat items in two tables, one for floats and one for big numbers, and sends each
 * request by stat to the right one. get_stat and get_infinity_stat are the gates: they give null
 * for a stat of the other family, and the callers turn that null into false, 0 or null. Buffs pass
 * through the shared helpers lay_buff, take_back and take_back_ratio, which work on the base type
 * common to both families. Origins are normally set first and buffs laid on top, since an item
 * recomputes its current value when a buff is pushed or removed.
 */
#include "src/model/battle/rules/stat/unit_stat.h"

#include "src/model/battle/rules/stat/stat_item_attack_speed.h"
#include "src/model/battle/rules/stat/stat_item_critical_prob.h"
#include "src/model/battle/rules/stat/stat_item_critical_ratio.h"
#include "src/model/battle/rules/stat/stat_item_dodge.h"
#include "src/model/battle/rules/stat/stat_item_hit.h"
#include "src/model/battle/rules/stat/stat_item_infinity_attack.h"
#include "src/model/battle/rules/stat/stat_item_infinity_hp.h"
#include "src/model/battle/rules/stat/stat_item_move_speed.h"
#include "src/model/battle/rules/stat/stat_item_mp.h"
#include "src/model/battle/rules/stat/stat_item_resistance.h"
#include "src/model/battle/rules/stat/stat_mgr.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/framework/core/util_mgr.h"

namespace ns_unit {

namespace {

// The amount is a ratio or a flat value, depending on the caller; a zero one is turned away before
// it can take up a list entry.
bool is_refused(stat_enum::index in_index, int in_id, float in_amount) {
  return in_index == stat_enum::index::NONE || in_id < 0 || stat_item_buff_abstract::is_zero_amount(in_amount);
}

// Pushes onto the item's ratio or value list and recomputes when pushed.
bool lay_buff(stat_item_buff_abstract* in_item, bool in_is_value, stat_enum::index in_index, float in_amount, int in_id,
              stat_enum::buff_type in_buff_type, ns_team::team_enum::team_type in_maker_team, int in_maker_unit_id) {
  // The item may be null here, because callers pass the lookup result on unchecked; a stat of the
  // wrong family therefore ends as false.
  if (is_refused(in_index, in_id, in_amount) || !in_item) return false;
  const bool pushed = in_is_value
                          ? in_item->push_buff_value(in_id, in_amount, in_buff_type, in_maker_team, in_maker_unit_id)
                          : in_item->push_buff(in_id, in_amount, in_buff_type, in_maker_team, in_maker_unit_id);
  // A push only changes a list. Without this call value() would go on giving the number from
  // before the buff; a refused push changed nothing and needs no recalculation.
  if (pushed) in_item->calc_value();
  return pushed;
}

// remove_buff stands last in the condition, so the list is touched only after the stat, id and
// item checks have passed. A failed removal leaves without recalculating.
bool take_back(stat_item_buff_abstract* in_item, stat_enum::index in_index, int in_id) {
  if (static_cast<int>(in_index) < 0 || in_id < 0 || !in_item || !in_item->remove_buff(in_id)) return false;
  in_item->calc_value();
  return true;
}

// Looks an entry up by its ratio instead of its id, for callers that did not keep the id. The
// answer is the item's own.
bool take_back_ratio(stat_item_buff_abstract* in_item, stat_enum::index in_index, float in_ratio) {
  if (in_index == stat_enum::index::NONE || stat_item_buff_abstract::is_zero_amount(in_ratio)) return false;
  return in_item && in_item->restore_using_ratio(in_ratio);
}

}  // namespace

// Replaces both tables, so it also brings the set back to use after dispose. Item pointers
// obtained earlier from get_stat or get_infinity_stat must not be used afterwards, as the tables
// owned those items.
bool unit_stat::init() {
  init_items();
  init_infinity_items();
  return true;
}

// The order of the add calls is the order index_list reports and the loops below follow. A stat
// added here also needs a case in both viewing switches, or it will show as 0.
bool unit_stat::init_items() {
  items_ = std::make_unique<float_table>();
  items_->add(index::ATTACK_SPEED, std::make_shared<stat_item_attack_speed>());
  items_->add(index::MOVE_SPEED, std::make_shared<stat_item_move_speed>());
  items_->add(index::CRITICAL_RATIO, std::make_shared<stat_item_critical_ratio>());
  items_->add(index::CRITICAL_PROB, std::make_shared<stat_item_critical_prob>());
  items_->add(index::DODGE, std::make_shared<stat_item_dodge>());
  items_->add(index::HIT, std::make_shared<stat_item_hit>());
  items_->add(index::MP, std::make_shared<stat_item_mp>());
  // This item class is told which stat it stands for, unlike the others, whose constructors take
  // nothing.
  items_->add(index::RESISTANCE_POISON, std::make_shared<stat_item_resistance>(index::RESISTANCE_POISON));
  return true;
}

// Each key added here must also be one that stat_mgr::is_infinity names; get_infinity_stat refuses
// the others before it looks in the table.
bool unit_stat::init_infinity_items() {
  infinity_items_ = std::make_unique<infinity_table>();
  infinity_items_->add(index::ATTACK, std::make_shared<stat_item_infinity_attack>());
  infinity_items_->add(index::HP, std::make_shared<stat_item_infinity_hp>());
  return true;
}

// Both pointers become null, and that is what the other methods test: afterwards commands return
// false or do nothing, and reads give 0 or null. reset and reset_buff still answer true.
void unit_stat::dispose() {
  items_.reset();
  infinity_items_.reset();
}

// The results of both halves are dropped, so true does not prove that an item was reset. Call
// reset_normal or reset_infinity where that matters.
bool unit_stat::reset() {
  reset_normal();
  reset_infinity();
  return true;
}

bool unit_stat::reset_normal() {
  if (!items_ || items_->count() == 0) return false;
  for (index i : items_->index_list()) items_->get_item(i)->reset();
  return true;
}

bool unit_stat::reset_infinity() {
  if (!infinity_items_ || infinity_items_->count() == 0) return false;
  for (index i : infinity_items_->index_list()) infinity_items_->get_item(i)->reset();
  return true;
}

// Handles both families with the same flags and, like reset, ignores whether either had items.
bool unit_stat::reset_buff(bool in_is_except_global_buff, bool in_is_calc_value) {
  reset_buff_normal(in_is_except_global_buff, in_is_calc_value);
  reset_buff_infinity(in_is_except_global_buff, in_is_calc_value);
  return true;
}

bool unit_stat::reset_buff_normal(bool in_is_except_global_buff, bool in_is_calc_value) {
  if (!items_ || items_->count() == 0) return false;
  for (index i : items_->index_list()) items_->get_item(i)->reset_buff(in_is_except_global_buff, in_is_calc_value);
  return true;
}

bool unit_stat::reset_buff_infinity(bool in_is_except_global_buff, bool in_is_calc_value) {
  if (!infinity_items_ || infinity_items_->count() == 0) return false;
  for (index i : infinity_items_->index_list()) {
    infinity_items_->get_item(i)->reset_buff(in_is_except_global_buff, in_is_calc_value);
  }
  return true;
}

// The float items are copied first, and a failure there leaves the big numbers untouched. If only
// the second half fails, the float items have already been changed.
bool unit_stat::clone(const unit_stat* in_source) {
  if (!in_source || !items_) return false;
  if (!clone_normal(in_source)) return false;
  return clone_infinity(in_source);
}

// Walks this set's own stats, not the source's. The source must be a different object, because
// each item is reset before its counterpart is read.
bool unit_stat::clone_normal(const unit_stat* in_source) {
  if (!in_source || !items_) return false;
  for (index i : items_->index_list()) {
    const auto& item = items_->get_item(i);
    item->reset();
    // A disposed source gives null for each stat, so the items stay in their reset state and the
    // result is still true.
    if (const stat_item_abstract* source = in_source->get_stat(i)) item->clone(source);
  }
  return items_->count() > 0;
}

// Same steps as clone_normal for the big numbers: reset first, then copy where the source has an
// item.
bool unit_stat::clone_infinity(const unit_stat* in_source) {
  if (!in_source || !infinity_items_) return false;
  for (index i : infinity_items_->index_list()) {
    const auto& item = infinity_items_->get_item(i);
    item->reset();
    if (const stat_item_infinity_abstract* source = in_source->get_infinity_stat(i)) item->clone(source);
  }
  return infinity_items_->count() > 0;
}

void unit_stat::set_unit_name(const std::string& in_name) {
  if (!items_) return;
  for (index i : items_->index_list()) items_->get_item(i)->set_unit_name(in_name);
}

// The is_infinity test keeps the families apart, so ATTACK or HP gives null here even though both
// are valid stats. The pointer returned does not own the item and lasts only as long as the table
// keeps it.
stat_item_abstract* unit_stat::get_stat(index in_index) const {
  if (!items_ || in_index == index::NONE || stat_mgr::is_infinity(in_index)) return nullptr;
  return items_->get_item(in_index).get();
}

stat_item_infinity_abstract* unit_stat::get_infinity_stat(index in_index) const {
  if (!infinity_items_ || !stat_mgr::is_infinity(in_index)) return nullptr;
  return infinity_items_->get_item(in_index).get();
}

// Both item types convert to the shared buff base, so buff code needs no second version for big
// numbers. NONE falls through to get_stat, which refuses it.
stat_item_buff_abstract* unit_stat::get_item(index in_index) const {
  if (stat_mgr::is_infinity(in_index)) return get_infinity_stat(in_index);
  return get_stat(in_index);
}

// --- Buffs ---

bool unit_stat::buff_stat(index in_index, float in_ratio, int in_id, buff_type in_buff_type, team_type in_maker_team,
                          int in_maker_unit_id) {
  // The false picks push_buff, the ratio list; the value variants below pass true for
  // push_buff_value.
  return lay_buff(get_item(in_index), false, in_index, in_ratio, in_id, in_buff_type, in_maker_team, in_maker_unit_id);
}

bool unit_stat::buff_stat_infinity(index in_index, float in_ratio, int in_id, buff_type in_buff_type,
                                   team_type in_maker_team, int in_maker_unit_id) {
  // Asking for one family narrows what is accepted: DODGE finds no item here and gives false,
  // while buff_stat would have laid the buff.
  return lay_buff(get_infinity_stat(in_index), false, in_index, in_ratio, in_id, in_buff_type, in_maker_team,
                  in_maker_unit_id);
}

bool unit_stat::buff_stat_normal(index in_index, float in_ratio, int in_id, buff_type in_buff_type,
                                 team_type in_maker_team, int in_maker_unit_id) {
  return lay_buff(get_stat(in_index), false, in_index, in_ratio, in_id, in_buff_type, in_maker_team, in_maker_unit_id);
}

bool unit_stat::buff_stat_value(index in_index, float in_value, int in_id, buff_type in_buff_type,
                                team_type in_maker_team, int in_maker_unit_id) {
  // The amount is in the stat's own units rather than a share of it, and lands in a separate list
  // from the ratios.
  return lay_buff(get_item(in_index), true, in_index, in_value, in_id, in_buff_type, in_maker_team, in_maker_unit_id);
}

bool unit_stat::buff_stat_value_infinity(index in_index, float in_value, int in_id, buff_type in_buff_type,
                                         team_type in_maker_team, int in_maker_unit_id) {
  return lay_buff(get_infinity_stat(in_index), true, in_index, in_value, in_id, in_buff_type, in_maker_team,
                  in_maker_unit_id);
}

bool unit_stat::buff_stat_value_normal(index in_index, float in_value, int in_id, buff_type in_buff_type,
                                       team_type in_maker_team, int in_maker_unit_id) {
  return lay_buff(get_stat(in_index), true, in_index, in_value, in_id, in_buff_type, in_maker_team, in_maker_unit_id);
}

// Takes off ratio entries only. An amount laid by buff_stat_value is not undone here, even under
// the same id.
bool unit_stat::restore_stat(index in_index, int in_id) { return take_back(get_item(in_index), in_index, in_id); }

bool unit_stat::restore_stat_infinity(index in_index, int in_id) {
  return take_back(get_infinity_stat(in_index), in_index, in_id);
}

bool unit_stat::restore_stat_normal(index in_index, int in_id) {
  return take_back(get_stat(in_index), in_index, in_id);
}

bool unit_stat::restore_stat_using_ratio(index in_index, float in_ratio) {
  return take_back_ratio(get_item(in_index), in_index, in_ratio);
}

bool unit_stat::restore_stat_using_ratio_infinity(index in_index, float in_ratio) {
  return take_back_ratio(get_infinity_stat(in_index), in_index, in_ratio);
}

bool unit_stat::restore_stat_using_ratio_normal(index in_index, float in_ratio) {
  return take_back_ratio(get_stat(in_index), in_index, in_ratio);
}

// The result of each buff_stat is dropped: with float items present the answer is true even if the
// buffs were refused, for instance for an id of -1.
bool unit_stat::buff_resistance_all(float in_ratio, int in_id, buff_type in_buff_type, team_type in_maker_team,
                                    int in_maker_unit_id) {
  if (!items_ || items_->count() == 0) return false;
  for (index i : items_->index_list()) {
    if (stat_mgr::is_resistance(i)) buff_stat(i, in_ratio, in_id, in_buff_type, in_maker_team, in_maker_unit_id);
  }
  return true;
}

// Undoes buff_resistance_all when given the same id. True does not mean an entry was found.
bool unit_stat::restore_resistance_all(int in_id) {
  if (!items_ || items_->count() == 0) return false;
  for (index i : items_->index_list()) {
    if (stat_mgr::is_resistance(i)) restore_stat(i, in_id);
  }
  return true;
}

// --- Origin values ---

bool unit_stat::set_using_base_stat(const unit_base_stat* in_base) {
  if (!in_base) return false;
  // Hit points are a big number, so the default is wrapped to reach the pointer overload of
  // set_origin_value. The local may end with this function because the item keeps a copy.
  const number hp_default(unit_enum::HP_DEFAULT);
  set_origin_value(index::HP, &hp_default);
  set_origin_value(index::ATTACK_SPEED, in_base->attack_speed());
  set_origin_value(index::MOVE_SPEED, in_base->move_speed());
  set_origin_value(index::CRITICAL_PROB, in_base->critical_prob());
  set_origin_value(index::CRITICAL_RATIO, in_base->critical_ratio());
  // Written as a float on purpose of overload choice: a plain 0 converts equally well to float and
  // to a null pointer, and the call would be ambiguous.
  set_origin_value(index::DODGE, 0.0f);
  set_origin_value(index::HIT, unit_enum::HIT_DEFAULT);
  set_origin_value(index::MP, unit_enum::MP_DEFAULT);
  set_origin_value(index::RESISTANCE_POISON, in_base->resistance_poison());
  return true;
}

bool unit_stat::set_origin_value(index in_index, float in_value) {
  stat_item_abstract* item = get_stat(in_index);
  if (!item) return false;
  item->set_origin_value(in_value);
  return true;
}

bool unit_stat::set_origin_value(index in_index, const number* in_value) {
  // Tested before the lookup because the number is dereferenced below.
  if (!in_value) return false;
  stat_item_infinity_abstract* item = get_infinity_stat(in_index);
  if (!item) return false;
  item->set_origin_value(*in_value);
  return true;
}

// --- Reads ---

float unit_stat::get_stat_value(index in_index) const {
  // A missing item and a stat that really is 0 both read as 0; use get_stat to tell them apart.
  const stat_item_abstract* item = get_stat(in_index);
  return item ? item->value() : 0.0f;
}

unit_stat::number_ptr unit_stat::get_stat_value_infinity(index in_index) const {
  // DPS has no item and is worked out on each call. An attack of 300 with an attack interval of
  // 1.5 gives 200.
  if (in_index == index::DPS) {
    const stat_item_infinity_abstract* attack = get_infinity_stat(index::ATTACK);
    if (!attack) return nullptr;
    // The pointer taken from value() stays valid for the whole call, as a temporary lives to the
    // end of the full expression. Without an attack speed item the interval reads 0, and the
    // result is null.
    return stat_mgr::instance().calc_dps(attack->value().get(), get_stat_value(index::ATTACK_SPEED));
  }
  const stat_item_infinity_abstract* item = get_infinity_stat(in_index);
  return item ? item->value() : nullptr;
}

float unit_stat::get_stat_origin_value(index in_index) const {
  const stat_item_abstract* item = get_stat(in_index);
  return item ? item->origin_value() : 0.0f;
}

unit_stat::number_ptr unit_stat::get_stat_origin_value_infinity(index in_index) const {
  const stat_item_infinity_abstract* item = get_infinity_stat(in_index);
  return item ? item->origin_value() : nullptr;
}

// Returns a float although the number is whole, so callers that need an int must cast, as mp()
// does for its own value.
float unit_stat::get_stat_origin_value_int(index in_index) const {
  const stat_item_abstract* item = get_stat(in_index);
  return item ? item->origin_value_int() : 0.0f;
}

float unit_stat::get_stat_value_for_viewing(index in_index) const {
  const stat_item_abstract* item = get_stat(in_index);
  if (!item) return 0.0f;
  const util_mgr& util = util_mgr::instance();
  // Small-scale stats keep decimals and the rest become whole. A move speed of 1.256 shows as
  // 1.26, a critical probability of 0.1234 as 0.123, and a dodge of 12.5 as 12, since halves go to
  // the even number.
  switch (in_index) {
    case index::ATTACK_SPEED:
    case index::MOVE_SPEED:
    case index::RESISTANCE_POISON:
      return util.convert_decimal_point(item->value(), 2);
    case index::CRITICAL_PROB:
      return util.convert_decimal_point(item->value(), 3);
    case index::CRITICAL_RATIO:
    case index::DODGE:
    case index::HIT:
    case index::MP:
      return item->value_int();
    default:
      return 0.0f;
  }
}

float unit_stat::get_stat_origin_value_for_viewing(index in_index) const {
  const stat_item_abstract* item = get_stat(in_index);
  if (!item) return 0.0f;
  switch (in_index) {
    case index::MOVE_SPEED:
      // The scale differs from get_stat_value_for_viewing: a move speed of 1.5 reads 1.5 there and
      // 150 here, so bring both to one scale before comparing them.
      return item->origin_value() * 100.0f;
    case index::MP:
      return item->origin_value_int();
    case index::ATTACK_SPEED:
    case index::CRITICAL_RATIO:
    case index::CRITICAL_PROB:
    case index::DODGE:
    case index::HIT:
    case index::RESISTANCE_POISON:
      return item->origin_value();
    default:
      return 0.0f;
  }
}

// --- Buff queries ---

namespace {

// This and the next two helpers turn a null item into 0, so the queries below can pass any lookup
// result straight in.
float ratio_total(const stat_item_buff_abstract* in_item) { return in_item ? in_item->total_buff_ratio() : 0.0f; }
float ratio_of(const stat_item_buff_abstract* in_item, int in_id) {
  return in_item ? in_item->get_buff_ratio(in_id) : 0.0f;
}
float ratio_revise(const stat_item_buff_abstract* in_item) {
  return in_item ? in_item->infinity_revise_buff_ratio() : 0.0f;
}

}  // namespace

// In each group of three queries, the plain form looks in the family the stat belongs to, and the
// suffixed forms look in one family only.
float unit_stat::get_buff_ratio_total(index in_index) const { return ratio_total(get_item(in_index)); }
float unit_stat::get_buff_ratio_total_infinity(index in_index) const {
  return ratio_total(get_infinity_stat(in_index));
}
float unit_stat::get_buff_ratio_total_normal(index in_index) const { return ratio_total(get_stat(in_index)); }

float unit_stat::get_buff_ratio(index in_index, int in_id) const { return ratio_of(get_item(in_index), in_id); }
float unit_stat::get_buff_ratio_infinity(index in_index, int in_id) const {
  return ratio_of(get_infinity_stat(in_index), in_id);
}
float unit_stat::get_buff_ratio_normal(index in_index, int in_id) const { return ratio_of(get_stat(in_index), in_id); }

float unit_stat::get_buff_ratio_revise(index in_index) const { return ratio_revise(get_item(in_index)); }
float unit_stat::get_buff_ratio_revise_infinity(index in_index) const {
  return ratio_revise(get_infinity_stat(in_index));
}
float unit_stat::get_buff_ratio_revise_normal(index in_index) const { return ratio_revise(get_stat(in_index)); }

float unit_stat::get_buff_value(index in_index) const {
  // Goes through get_stat, not get_item, so flat amounts laid on ATTACK or HP are not reported
  // here.
  const stat_item_abstract* item = get_stat(in_index);
  return item ? item->total_buff_value() : 0.0f;
}

float unit_stat::get_buff_value(index in_index, buff_type in_buff_type) const {
  const stat_item_abstract* item = get_stat(in_index);
  return item ? item->get_total_buff_using_value(in_buff_type) : 0.0f;
}

}  // namespace ns_unit
