#include "src/battle/stage/util_monster.h"

#include <iterator>
#include <limits>

namespace ns_stage {

namespace {

// Products and sums held at the 64-bit maximum rather than wrapping.
std::int64_t sat_mul(std::int64_t in_a, std::int64_t in_b) {
  std::int64_t out = 0;
  return __builtin_mul_overflow(in_a, in_b, &out) ? std::numeric_limits<std::int64_t>::max() : out;
}
std::int64_t sat_add(std::int64_t in_a, std::int64_t in_b) {
  std::int64_t out = 0;
  return __builtin_add_overflow(in_a, in_b, &out) ? std::numeric_limits<std::int64_t>::max() : out;
}

}  // namespace

std::int64_t util_monster::get_monster_lv(int in_lv, int in_chapter, int in_stage, int in_wave) {
  if (in_lv < 1 || in_chapter < 1 || in_stage < 1 || in_wave < 1) return 0;
  const std::int64_t lv = in_lv;
  // Every lower level k ends at chapter 10, stage 100, wave 10: (20k + 220) x 9 + 198 + 2. Summed
  // over k = 1 .. lv - 1 that is 90 x (lv - 1) x lv + 2180 x (lv - 1).
  const std::int64_t below = sat_add(sat_mul(sat_mul(90, lv - 1), lv), sat_mul(2180, lv - 1));
  const std::int64_t chapter = sat_mul(20 * lv + 220, in_chapter - 1);
  return sat_add(sat_add(below, chapter), 2 * static_cast<std::int64_t>(in_stage - 1) + get_monster_lv_wave(in_wave));
}

std::int64_t util_monster::get_monster_lv_wave(int in_wave) {
  if (in_wave < 1) return 0;
  return (static_cast<std::int64_t>(in_wave) + 4) / 5;
}

ns_unit::monster::monster_enum::index util_monster::get_vorun(int in_chapter_index) {
  using index = ns_unit::monster::monster_enum::index;
  static constexpr index by_theme[] = {
      index::VORUN_AS,      index::VORUN_SLIME,  index::VORUN_NIGHT_CAT,     index::VORUN_DEMON,
      index::VORUN_LULUMU,  index::VORUN_PAPU,   index::VORUN_SNOWMAN,       index::VORUN_STONE,
      index::VORUN_DEKOO,   index::VORUN_MUSHROOM_BLUE, index::VORUN_MOLOCH, index::VORUN_RUGANI,
  };
  if (in_chapter_index < 0 || in_chapter_index >= static_cast<int>(std::size(by_theme))) return index::VORUN_SLIME;
  return by_theme[in_chapter_index];
}

}  // namespace ns_stage
