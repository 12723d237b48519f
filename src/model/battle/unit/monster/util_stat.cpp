/*
 * Computes a monster's HP from its type and level and writes it into a stat set. refresh_stat
 * takes the type from the row, refresh_stat_hp passes the stat set's own HP number to get_hp, and
 * get_hp answers from the NORMAL cache or from the formula. Only NORMAL results go through the
 * cache.
 */
#include "src/model/battle/unit/monster/util_stat.h"

namespace ns_unit::monster {

void util_stat::init() {
  normal_hp_list_.clear();
  normal_hp_change_list_index_ = -1;
}

bool util_stat::set_hp_info(monster_enum::type in_type, decimal& out_base, decimal& out_add, decimal& out_growth) {
  switch (in_type) {
    case monster_enum::type::NORMAL:
      out_base = decimal(300), out_add = decimal(500), out_growth = decimal(300);
      return true;
    case monster_enum::type::BOSS:
      out_base = decimal(1000), out_add = decimal(6000), out_growth = decimal(2000);
      return true;
    case monster_enum::type::VORUN:
    case monster_enum::type::SPECIAL_BOSS:
      out_base = decimal(6000), out_add = decimal(10000), out_growth = decimal(3000);
      return true;
    default:
      return false;
  }
}

util_stat::number_ptr util_stat::get_hp(monster_enum::type in_type, std::int64_t in_lv, const number_ptr& io_hp) {
  if (in_lv < 1) return nullptr;
  const bool is_normal = in_type == monster_enum::type::NORMAL;
  if (is_normal) {
    if (const number_ptr cached = get_normal_hp(in_lv)) {
      // Callers get a copy, so changing their number cannot alter the cached one.
      if (!io_hp) return std::make_shared<number>(*cached);
      *io_hp = *cached;
      return io_hp;
    }
  }
  decimal base, add, growth;
  if (!set_hp_info(in_type, base, add, growth)) return nullptr;
  // Step i (into level i + 1) adds add + growth x floor((i - 1) / 20): over n = lv - 1 steps with
  // q = n / 20 and r = n % 20 that is n x add + growth x q x (10 x (q - 1) + r).
  const std::int64_t n = in_lv - 1;
  // NORMAL at level 42: n = 41, q = 2, r = 1, so 300 + 41 x 500 + 300 x 2 x (10 + 1) = 27400.
  const std::int64_t q = n / GROWTH_LV_STEP;
  const std::int64_t r = n % GROWTH_LV_STEP;
  // io_hp is first written here, after the level and type checks, so a failed call leaves it as it
  // was.
  number_ptr value = io_hp ? io_hp : std::make_shared<number>();
  value->reset(base);
  number steps{decimal(n)};
  steps.multiply(add, true);
  value->add(steps, true);
  // The big number refuses a factor of 0, so the growth term is added only once it is positive.
  if (q > 0 && 10 * (q - 1) + r > 0) {
    // At level 21 (q = 1, r = 0) the factor is 0 and this is skipped; level 22 is the first to
    // gain growth.
    number grown{decimal(q)};
    grown.multiply(decimal(10 * (q - 1) + r), true);
    grown.multiply(growth, true);
    value->add(grown, true);
  }
  value->refresh();
  if (is_normal) set_normal_hp(in_lv, value.get());
  return value;
}

util_stat::number_ptr util_stat::get_normal_hp(std::int64_t in_lv) const {
  if (in_lv <= 0) return nullptr;
  for (const auto& entry : normal_hp_list_) {
    // The returned pointer shares ownership of the whole entry, so it outlives a cleared cache,
    // but its number changes if set_normal_hp reuses the entry.
    if (entry && entry->lv() == in_lv) return number_ptr(entry, &entry->hp());
  }
  return nullptr;
}

bool util_stat::set_normal_hp(std::int64_t in_lv, const number* in_value) {
  if (!in_value || in_lv <= 0) return false;
  if (static_cast<int>(normal_hp_list_.size()) < NORMAL_HP_CACHE_SIZE) {
    normal_hp_list_.push_back(std::make_shared<monster_hp_data>(in_lv, *in_value));
    return true;
  }
  // Levels 5 and 6 fill the cache; 7 then replaces 5, 8 replaces 6, and 9 wraps round to replace
  // 7. A cache hit does not change this order.
  if (normal_hp_change_list_index_ < 0 || normal_hp_change_list_index_ >= NORMAL_HP_CACHE_SIZE) {
    normal_hp_change_list_index_ = 0;
  }
  monster_hp_data& entry = *normal_hp_list_[static_cast<std::size_t>(normal_hp_change_list_index_)];
  entry.set_lv(in_lv);
  entry.hp() = *in_value;
  ++normal_hp_change_list_index_;
  return true;
}

bool util_stat::refresh_stat(const monster_data* in_data, unit_stat* io_stat, std::int64_t in_lv) {
  if (!in_data) return false;
  return refresh_stat_hp(io_stat, in_data->type(), in_lv);
}

bool util_stat::refresh_stat_hp(unit_stat* io_stat, monster_enum::type in_type, std::int64_t in_lv) {
  if (!io_stat || in_lv <= 0) return false;
  // A non-null origin HP is overwritten in place and comes back as hp.
  const number_ptr hp = get_hp(in_type, in_lv, io_stat->origin_hp());
  if (!hp) return false;
  return io_stat->set_origin_value(ns_unit::stat_enum::index::HP, hp.get());
}

}  // namespace ns_unit::monster
