/*
 * Chooses the monster for a wave and computes its level. The chapter is reduced to a theme, which
 * is the row in each of the three tables; the stage type then decides whether the boss, vorun or
 * normal table is read, and the monster manager confirms that the entry is of that kind. Whatever
 * fails on the way ends in a default monster of the same kind. The monster level is separate
 * arithmetic that uses neither the tables nor the theme.
 */
#include "src/model/battle/stage/util_monster.h"

#include <array>
#include <limits>

#include "src/model/battle/stage/stage_enum.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/model/battle/unit/monster/monster_mgr.h"

namespace ns_stage {

namespace {

using m = util_monster::index;
// The row count of VORUN, BOSS and NORMAL. Their rows must stay in the same theme order, since one
// index reads all three. If this number grows without new rows, the tables still compile and the
// extra entries are value-initialised.
constexpr int THEMES = stage_enum::CHAPTER_ROTATION_COUNT;

constexpr std::array<m, THEMES> VORUN = {
    m::VORUN_AS,     m::VORUN_SLIME,   m::VORUN_NIGHT_CAT, m::VORUN_DEMON,          m::VORUN_LULUMU, m::VORUN_PAPU,
    m::VORUN_SNOWMAN, m::VORUN_STONE,  m::VORUN_DEKOO,     m::VORUN_MUSHROOM_BLUE, m::VORUN_MOLOCH, m::VORUN_RUGANI,
};

// Bosses of stage mod 5 = 1, 2, 3, 4, then the chief boss (stage mod 5 = 0).
constexpr std::array<std::array<m, 5>, THEMES> BOSS = {{
      {m::BOSS_BULKA, m::BOSS_GGULUNG_PURPLE, m::BOSS_SLIME_BIG, m::BOSS_BEAST, m::BOSS_ADOON},  // 0 STONIA
      {m::BOSS_SLIME_BIG, m::BOSS_MARTIN_KING, m::BOSS_SLIME_GOLD, m::BOSS_MAHOM, m::BOSS_GUESDE},  // 1 SLIME
      {m::BOSS_SKELETON_KING, m::BOSS_GGULUNG, m::BOSS_BALD, m::BOSS_KUMA, m::BOSS_LANCER},  // 2 NIGHT_CAT
      {m::BOSS_BEAST, m::BOSS_BULKA, m::BOSS_DEUS, m::BOSS_LEMA, m::BOSS_ASMO},  // 3 DEMON
      {m::BOSS_BALD, m::BOSS_GGULUNG_BLUE, m::BOSS_MARTIN_KING, m::BOSS_ADOON, m::BOSS_UMPARU},  // 4 HOLY_LAND
      {m::BOSS_MAHOM, m::BOSS_NABRI, m::BOSS_GRUUL, m::BOSS_SLIME_BIG, m::BOSS_BULKA},  // 5 DAZZLE_FOREST
      {m::BOSS_GUESDE, m::BOSS_GGULUNG_GREEN, m::BOSS_SLIME_GOLD, m::BOSS_DEUS, m::BOSS_KUMA},  // 6 SNOW
      {m::BOSS_ASMO, m::BOSS_LANCER, m::BOSS_BALD, m::BOSS_UMPARU, m::BOSS_LEMA},  // 7 RUIN_CITY
      {m::BOSS_LEMA, m::BOSS_SKELETON_KING, m::BOSS_KUMA, m::BOSS_BALD, m::BOSS_GRUUL},  // 8 DEKOO
      {m::BOSS_MARTIN_KING, m::BOSS_SLIME_BIG, m::BOSS_GGULUNG_RED, m::BOSS_SLIME_GOLD, m::BOSS_NABRI},  // 9 MUSHROOM
      {m::BOSS_GRUUL, m::BOSS_GUESDE, m::BOSS_BULKA, m::BOSS_MAHOM, m::BOSS_BEAST},  // 10 MOLOCH
      {m::BOSS_LANCER, m::BOSS_UMPARU, m::BOSS_NABRI, m::BOSS_ADOON, m::BOSS_DEUS},  // 11 MOUNTAIN
}};

// Monsters of waves 1 to 9 (NONE: the theme has none there).
constexpr std::array<std::array<m, 9>, THEMES> NORMAL = {{
      {m::MIGUEL_2_S, m::SKELETON_ARCHER_HIGH, m::DARK_KNIGHT, m::POODING_DARK, m::BIG_SKULL_AX, m::IRON_BALL, m::DINI, m::BUCKY, m::DROOBY},  // 0 STONIA
      {m::NONE, m::POODING_CROWN, m::DINI, m::POISON, m::SKELETON, m::MARTIN_MINI, m::SKELETON_ARCHER, m::UNDEAD_AX, m::MARTIN},  // 1 SLIME
      {m::BALL, m::GRUUN, m::SKULL_MAGICIAN_LEADER, m::SLIME_DARK, m::BLACK_STONE_1, m::POODING_HELMET, m::POISON_GREEN, m::MAGICIAN_ICE, m::BIG_SKULL_AX},  // 2 NIGHT_CAT
      {m::IRON_BALL, m::DWARF, m::DARK_READER, m::POISON_BLUE, m::DWARF, m::SKELETON_SORCERER, m::MARTIN_MINI, m::SKELETON_HIGH, m::MIGUEL_2},  // 3 DEMON
      {m::MIGUEL_1, m::SKELETON_SNIPER, m::DARK_CLOTH, m::DROOBY_HORN, m::UNDEAD_AX, m::POODING_CROWN, m::DURION, m::SKELETON_MACE, m::BUCKY},  // 4 HOLY_LAND
      {m::SOUL_LIGHT_2, m::POISON_BLACK, m::DARK_KNIGHT, m::DARK_READER_BLUE, m::SKELETON_RANGER, m::SLIME_DARK, m::SKELETON_MAGICIAN, m::GRUUN, m::KNIFE_BEAR},  // 5 DAZZLE_FOREST
      {m::MIGUEL_1_S, m::DWARF_DARK, m::BLACK_STONE_3, m::DINI, m::DWARF_DARK, m::BUCKY, m::BALL, m::POODING_HELMET, m::BLACK_PRIEST},  // 6 SNOW
      {m::ULI_BLUE, m::POISON, m::DARK_MOMO, m::KNIFE_BEAR, m::DARK_READER_GREEN, m::SLIME_DARK_S, m::DURION, m::MARTIN_MINI, m::SKELETON_MAGICIAN},  // 7 RUIN_CITY
      {m::BLACK_STONE_2, m::SOUL_LIGHT_3, m::ULI_RED, m::DARK_READER_PURPLE, m::MIGUEL_3_S, m::POISON_GRAY, m::BLACK_PRIEST, m::POODING_HELMET, m::UNDEAD_AX},  // 8 DEKOO
      {m::MUSHROOM_BLUE, m::SOUL_LIGHT_1, m::POISON_PURPLE, m::MUSHROOM_BLUE, m::SLIME_DARK_S, m::SKELETON_SNIPER_S, m::MUSHROOM_BLUE, m::POODING_DARK, m::MIGUEL_3},  // 9 MUSHROOM
      {m::DWARF, m::MARTIN_MINI, m::DARK_MOMO, m::DARK_READER_BLUE, m::MIGUEL_1_S, m::DWARF_DARK, m::POISON_BLUE, m::ULI_BLUE, m::DWARF_RED},  // 10 MOLOCH
      {m::SKELETON_MACE, m::ULI, m::DARK_READER_RED, m::KNIFE_BEAR, m::DROOBY_HORN, m::UNDEAD_AX, m::DARK_CLOTH, m::MARTIN, m::DURION},  // 11 MOUNTAIN
}};

// Needed before every table access: a negative index cast to size_t would turn into a huge one.
bool is_theme(int in_chapter_index) { return in_chapter_index >= 0 && in_chapter_index < THEMES; }

// Products and sums held at the 64-bit maximum rather than wrapping.
std::int64_t sat_mul(std::int64_t in_a, std::int64_t in_b) {
  std::int64_t out = 0;
  // Going straight to the maximum is right only for operands that are not negative, which holds
  // for the calls in get_monster_lv once its arguments are checked.
  return __builtin_mul_overflow(in_a, in_b, &out) ? std::numeric_limits<std::int64_t>::max() : out;
}
std::int64_t sat_add(std::int64_t in_a, std::int64_t in_b) {
  std::int64_t out = 0;
  return __builtin_add_overflow(in_a, in_b, &out) ? std::numeric_limits<std::int64_t>::max() : out;
}

}  // namespace

util_monster::index util_monster::get_monster_index(int in_lv, int in_chapter, int in_stage, int in_wave) {
  // NONE is returned only for arguments below 1; past this check the result is a table entry or a
  // default.
  if (in_lv < 1 || in_chapter < 1 || in_stage < 1 || in_wave < 1) return index::NONE;
  const int theme = stage_mgr::get_chapter_index(in_chapter);
  const auto& monsters = ns_unit::monster::monster_mgr::instance();
  // The level and the wave matter for a boss or vorun only through this stage type; the lookups
  // below take the theme, plus the stage for a boss.
  switch (stage_mgr::instance().get_stage_type(in_lv, in_chapter, in_stage, in_wave)) {
    case stage_enum::stage_type::BOSS: {
      const index boss = get_boss(theme, in_stage);
      // The table entry is checked against the monster manager, so an entry that is not registered
      // as a pure boss is replaced by DEFAULT_BOSS.
      return monsters.is_boss_pure(boss) ? boss : DEFAULT_BOSS;
    }
    case stage_enum::stage_type::VORUN: {
      const index vorun = get_vorun(theme);
      return monsters.is_vorun(vorun) ? vorun : DEFAULT_VORUN;
    }
    case stage_enum::stage_type::NORMAL:
      break;
  }
  // Reached for NORMAL and for any stage type that the switch does not name.
  const index normal = get_normal(theme, in_wave);
  return monsters.is_normal(normal) ? normal : DEFAULT_NORMAL;
}

util_monster::index util_monster::get_vorun(int in_chapter_index) {
  return is_theme(in_chapter_index) ? VORUN[static_cast<std::size_t>(in_chapter_index)] : DEFAULT_VORUN;
}

util_monster::index util_monster::get_boss(int in_chapter_index, int in_stage) {
  if (in_stage < 1 || !is_theme(in_chapter_index)) return DEFAULT_BOSS;
  // Stage 7 leaves 2 and reads column 1; stage 10 leaves 0 and reads the last column, the chief
  // boss. The five bosses therefore repeat through the chapter.
  const int k = in_stage % 5;
  return BOSS[static_cast<std::size_t>(in_chapter_index)][static_cast<std::size_t>(k == 0 ? 4 : k - 1)];
}

util_monster::index util_monster::get_normal(int in_chapter_index, int in_wave) {
  if (!is_theme(in_chapter_index)) return DEFAULT_NORMAL;
  const int k = in_wave % stage_enum::MAX_WAVE;
  // A wave that is a multiple of MAX_WAVE has no column in NORMAL, and without this test k - 1
  // would index before the row.
  if (k < 1) return DEFAULT_NORMAL;
  const index normal = NORMAL[static_cast<std::size_t>(in_chapter_index)][static_cast<std::size_t>(k - 1)];
  // Covers the gaps in the table: wave 1 of theme 1 holds NONE and becomes DEFAULT_NORMAL.
  return normal == index::NONE ? DEFAULT_NORMAL : normal;
}

std::int64_t util_monster::get_monster_lv(int in_lv, int in_chapter, int in_stage, int in_wave) {
  if (in_lv < 1 || in_chapter < 1 || in_stage < 1 || in_wave < 1) return 0;
  // Widened first so that 20 * lv below is computed in 64 bits.
  const std::int64_t lv = in_lv;
  // Every lower level k ends at chapter 10, stage 100, wave 10: (20k + 220) x 9 + 198 + 2. Summed
  // over k = 1 .. lv - 1 that is 90 x (lv - 1) x lv + 2180 x (lv - 1).
  const std::int64_t below = sat_add(sat_mul(sat_mul(90, lv - 1), lv), sat_mul(2180, lv - 1));
  // Each full chapter adds 20 x lv + 220 monster levels, so chapters weigh more on higher levels.
  const std::int64_t chapter = sat_mul(20 * lv + 220, in_chapter - 1);
  // Level 2, chapter 3, stage 5, wave 7 gives 2360 + 520 + 8 + 2 = 2890. Level 1 ends chapter 10
  // at 2360 and level 2 opens at 2361, so the curve joins without a gap.
  return sat_add(sat_add(below, chapter), 2 * static_cast<std::int64_t>(in_stage - 1) + get_monster_lv_wave(in_wave));
}

std::int64_t util_monster::get_monster_lv_wave(int in_wave) {
  if (in_wave < 1) return 0;
  // Rounds up wave / 5: waves 1 to 5 give 1 and waves 6 to 10 give 2, which fits the step of 2 per
  // stage in get_monster_lv.
  return (static_cast<std::int64_t>(in_wave) + 4) / 5;
}

}  // namespace ns_stage
