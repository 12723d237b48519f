#include "src/features/berserker/util_stat.h"

#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/framework/core/decimal.h"
#include "src/features/berserker/berserker_info.h"
#include "src/features/berserker/berserker_mgr.h"

namespace ns_berserker {

namespace {

// Levels 11, 21, 31 ... raise the ability of a form that has one.
bool is_ability_level(bool in_has_ability, std::int64_t in_lv) {
  return in_has_ability && in_lv >= 10 && in_lv % 10 == 1;
}

}  // namespace

bool util_stat::is_ability_add_enable(berserker_enum::index in_index, std::int64_t in_lv) const {
  if (in_index == berserker_enum::index::NONE) return false;
  const auto row = berserker_mgr::instance().get_data(in_index);
  return row && is_ability_level(row->ability_stat_default_data != nullptr, in_lv);
}

float util_stat::calc_attack_ratio(berserker_enum::index in_index, std::int64_t in_lv) const {
  if (in_index == berserker_enum::index::NONE || in_lv < 1) return 0.0f;
  const auto row = berserker_mgr::instance().get_data(in_index);
  if (!row) return 0.0f;
  const bool has_ability = row->ability_stat_default_data != nullptr;
  float ratio = row->buff_attack;
  for (std::int64_t i = 2; i <= in_lv; ++i) {
    if (is_ability_level(has_ability, i)) continue;
    const float next = ratio + berserker_enum::BUFF_ATTACK_ADD_RATIO;
    // Once a step no longer changes the float, no later one does: a level read from a save
    // cannot make this walk the whole 64-bit range.
    if (next == ratio) break;
    ratio = next;
  }
  return ratio;
}

std::int64_t util_stat::ability_level(berserker_enum::index in_index, std::int64_t in_lv) const {
  if (in_lv < 1) return 0;
  const auto row = berserker_mgr::instance().get_data(in_index);
  if (!row || !row->ability_stat_default_data) return 1;
  // The ability levels among 2..lv are 11, 21 ... up to lv.
  return 1 + (in_lv >= 11 ? (in_lv - 1) / 10 : 0);
}

std::shared_ptr<ns_ability::ability_stat_data> util_stat::calc_ability(berserker_enum::index in_index,
                                                                       std::int64_t in_lv) const {
  if (in_index == berserker_enum::index::NONE || in_lv < 1) return nullptr;
  const auto row = berserker_mgr::instance().get_data(in_index);
  if (!row || !row->ability_stat_default_data) return nullptr;
  return ns_ability::ability_mgr::instance().calc_stat(row->ability_stat_default_data.get(),
                                                       ability_level(in_index, in_lv), true, false);
}

std::shared_ptr<util_stat::number> util_stat::get_levelup_cost(berserker_enum::index in_index,
                                                               std::int64_t in_lv) const {
  if (in_index == berserker_enum::index::NONE || in_lv < 1) return nullptr;
  const auto row = berserker_mgr::instance().get_data(in_index);
  if (!row || row->levelup_cost_base < 1 || row->levelup_cost_inc < 1) return nullptr;
  // A 32-bit step times a 64-bit level stays well inside the decimal's 96 bits.
  const decimal price = decimal(row->levelup_cost_base) + decimal(row->levelup_cost_inc) * decimal(in_lv - 1);
  auto out = std::make_shared<number>();
  out->add(price, true);
  return out;
}

std::shared_ptr<util_stat::number> util_stat::get_levelup_cost(const berserker_info* in_info) const {
  if (!in_info || in_info->is_lv_max()) return nullptr;
  return get_levelup_cost(in_info->index(), in_info->lv());
}

}  // namespace ns_berserker
