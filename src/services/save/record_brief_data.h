// ns_record::record_brief_data: the brief of one save text: the few figures of each kind that the
// recency test compares and the load confirmation shows, read out of the text without applying
// it (ns_save_data::util_record, through each kind's part). A new brief has no gold, 0 star
// stones and -1 everywhere else; a figure stays at its default when its kind is missing from the
// text or its record does not read. The same figures of the live stores make the local brief
// the recency test compares it with. Plain value; only the kinds' parts fill it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "src/framework/core/infinity_number.h"
#include "src/services/save/save_data_enum.h"

// The figures of a brief: type, name, default.
#define TW_BRIEF_FIGURES(X)                               \
  X(std::int64_t, starstone, 0)                           \
  X(std::int64_t, pick_normal_soldier_count, -1)          \
  X(std::int64_t, pick_normal_equipment_weapon_count, -1) \
  X(std::int64_t, pick_normal_equipment_acc_count, -1)    \
  X(std::int32_t, stage_lv_current, -1)                   \
  X(std::int32_t, stage_chapter_current, -1)              \
  X(std::int32_t, stage_stage_current, -1)                \
  X(std::int32_t, stage_lv_last, -1)                      \
  X(std::int32_t, stage_chapter_last, -1)                 \
  X(std::int32_t, stage_lv1_chapter, -1)                  \
  X(std::int32_t, stage_lv1_stage, -1)                    \
  X(std::int32_t, hero_lv, -1)                            \
  X(std::int64_t, monster_hunt_count, -1)                 \
  X(std::int32_t, equipment_count, -1)                    \
  X(std::int64_t, hero_levelup_lv, -1)                    \
  X(std::int64_t, hero_growth_lv, -1)                     \
  X(std::int32_t, trophy_count, -1)                       \
  X(std::int32_t, soldier_count, -1)                      \
  X(std::int32_t, grow_pass_count, -1)                    \
  X(std::int32_t, skill_hero_count, -1)                   \
  X(std::int32_t, pick_lv, -1)                            \
  X(std::int64_t, pick_key_count, -1)                     \
  X(std::int32_t, collection_count, -1)                   \
  X(std::int32_t, awakening_ability_count, -1)            \
  X(std::int32_t, quest_lv, -1)                           \
  X(std::int32_t, berserker_count, -1)                    \
  X(std::int32_t, dungeon_dwarf_count, -1)                \
  X(std::int32_t, dungeon_flame_count, -1)                \
  X(std::int32_t, dungeon_vorun_count, -1)                \
  X(std::int32_t, badge_count, -1)                        \
  X(std::int32_t, shop_count, -1)

namespace ns_record {

class record_brief_data {
 public:
  static constexpr const char* TAG = "ns_record.record_brief_data";
  using number = lib_infinity_number::infinity_number;
  using kind = ns_save_data::save_data_enum::type;

  // The gold of the text's wallet; null when the text holds none.
  const std::shared_ptr<number>& gold() const { return gold_; }
  void set_gold(std::shared_ptr<number> in_value) { gold_ = std::move(in_value); }

#define TW_BRIEF_ACCESS(type, name, init) \
  type name() const { return name##_; }   \
  void set_##name(type in_value) { name##_ = in_value; }
  TW_BRIEF_FIGURES(TW_BRIEF_ACCESS)
#undef TW_BRIEF_ACCESS

  // The kinds the text holds bytes for whose record this client could not read (a newer
  // version's, or damaged), in the text's order.
  const std::vector<kind>& unread_kinds() const { return unread_kinds_; }
  void add_unread_kind(kind in_kind) { unread_kinds_.push_back(in_kind); }

 private:
  std::shared_ptr<number> gold_;
#define TW_BRIEF_MEMBER(type, name, init) type name##_ = init;
  TW_BRIEF_FIGURES(TW_BRIEF_MEMBER)
#undef TW_BRIEF_MEMBER
  std::vector<kind> unread_kinds_;
};

}  // namespace ns_record
