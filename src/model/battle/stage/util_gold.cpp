/*
 * Prices a stage clear by mapping the stage to a hero level, taking the ATTACK level-up cost there
 * and dividing it by an expected number of clears. The steps build on each other: proper chapter,
 * proper hero level, play count, then the gold.
 */
#include "src/model/battle/stage/util_gold.h"

#include "src/model/battle/stage/local_data.h"
#include "src/model/battle/stage/stage_enum.h"
#include "src/model/battle/stage/util_float.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_stage {

std::int64_t util_gold::get_proper_chapter(int in_lv, int in_chapter) const {
  if (in_lv < 1 || in_chapter < 1) return 0;
  // Level 3, chapter 2 becomes chapter 2 + 9 x 2 = 20; at stage 50 the hero level is then 19 x 100
  // + 50 = 1950.
  return in_chapter + std::int64_t{stage_enum::NEXT_LV_BASE_PREV_CHAPTER - 1} * (in_lv - 1);
}

std::int64_t util_gold::get_proper_hero_lv(int in_lv, int in_chapter, int in_stage) const {
  if (in_lv < 1 || in_chapter < 1 || in_stage < 1) return -1;
  return (get_proper_chapter(in_lv, in_chapter) - 1) * stage_enum::MAX_STAGE + in_stage;
}

int util_gold::get_play_count_for_levelup(std::int64_t in_hero_lv, int in_stage) const {
  // Hero level 1950 gives 19 + 5 = 24 clears, and the cap of 50 is reached at 4500. The result is
  // at least 4, so get_value does not divide by zero.
  const std::int64_t count = util_float::floor_div(in_hero_lv, 100) + std::int64_t{5};
  const int clamped = static_cast<int>(util_mgr::instance().find_value(count, std::int64_t{5}, std::int64_t{50}));
  return in_stage == stage_enum::MAX_STAGE ? clamped - 1 : clamped;
}

std::shared_ptr<lib_infinity_number::infinity_number> util_gold::get_value(int in_lv, int in_chapter,
                                                                          int in_stage) const {
  if (in_lv < 1 || in_chapter < 1 || in_stage < 1) return nullptr;
  const auto row = local_data::instance().get_data_using_lv(in_lv);
  if (!row) return nullptr;
  const std::int64_t hero_lv = get_proper_hero_lv(in_lv, in_chapter, in_stage);
  if (hero_lv < 1) return nullptr;
  using ns_unit::hero::hero_enum;
  ns_unit::hero::hero_mgr& heroes = ns_unit::hero::hero_mgr::instance();
  std::int64_t priced_lv = hero_lv;
  if (const auto line = heroes.get_levelup_data(hero_enum::levelup_index::ATTACK)) {
    // Only the price is capped; the play count below still uses the full hero_lv. With a max_lv of
    // 1000, hero level 1950 pays the price of level 999.
    if (line->max_lv() > 0 && priced_lv >= line->max_lv()) priced_lv = line->max_lv() - 1;
  }
  const std::shared_ptr<ns_reward::reward_data> cost = heroes.get_levelup_cost(hero_enum::levelup_index::ATTACK, priced_lv);
  if (!cost || !cost->value_infinity()) return nullptr;
  auto value = std::make_shared<lib_infinity_number::infinity_number>(cost->value_infinity());
  value->divide(decimal(get_play_count_for_levelup(hero_lv, in_stage)), false);
  value->multiply(row->gold_add(), true);
  return value;
}

}  // namespace ns_stage
