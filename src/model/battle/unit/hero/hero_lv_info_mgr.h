// ns_unit::hero::hero_lv_info_mgr<Index, Info, Record, SavedName, Comparer>: what the hero's
// level-up and growth rosters share: one side's entries keyed by stat (the key comparer's class
// travels with the saved table, as the hero roster's does), their levels and total, and the save
// contract of their kind. Only the player's copy saves. A loaded record comes from a file or
// another player, so it is made fit first: entries whose stat is no row index or repeats are
// dropped, levels below the roster's least are raised to it. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "src/model/battle/unit/hero/hero_lv_info.h"
#include "src/services/game/owned_store.h"
#include "src/services/game/timer_enum.h"
#include "src/framework/core/log_mgr.h"
#include "src/framework/core/saved_items.h"
#include "src/framework/core/serializer.h"
#include "src/services/save/save_data_enum.h"
#include "src/services/save/save_data_interface.h"
#include "src/services/save/save_request.h"

namespace ns_unit::hero {

template <class Index, class Info, const char* RecordName, const char* SavedName, class Comparer>
class hero_lv_info_mgr : public ns_team::owned_store<Index, Info>, public ns_save_data::save_data_interface {
 public:
  using base = ns_team::owned_store<Index, Info>;
  using team_type = typename base::team_type;
  using info_ptr = typename base::info_ptr;
  using record = hero_lv_info<Index, RecordName>;
  using saved_data = saved_items<record, SavedName, Index, Comparer>;
  static constexpr float SAVE_DELAY_SEC = 0.5f;

  using base::get_item;
  using base::index_list;

  // The entry's level; 0 for NONE or a stat without an entry.
  std::int64_t get_level(Index in_index) const {
    const info_ptr info = get_item(in_index);
    return info ? info->lv() : 0;
  }
  // The sum of the levels above 0, held at the 64-bit maximum.
  std::int64_t total_lv() const {
    std::int64_t sum = 0;
    for (Index key : index_list()) {
      const info_ptr info = get_item(key);
      if (!info || info->lv() <= 0) continue;
      if (__builtin_add_overflow(sum, info->lv(), &sum)) return INT64_MAX;
    }
    return sum;
  }

  // --- save contract ---
  // An empty roster, then a save.
  bool reset() override {
    this->init();
    save(false);
    return true;
  }
  std::vector<std::uint8_t> save_to_data() override {
    saved_data data;
    for (Index key : index_list()) {
      if (const info_ptr info = get_item(key)) data.items.add(key, std::make_shared<record>(record{key, info->lv()}));
    }
    return serializer::ObjectToByteArraySerialize(data);
  }
  // The fit record replaces the roster; every entry's ability is rebuilt. False (roster kept) for
  // absent or unreadable bytes; true for an empty record.
  bool load_from_data(std::span<const std::uint8_t> in_bytes, bool) override {
    std::shared_ptr<saved_data> loaded = serializer::Deserialize<saved_data>(in_bytes);
    if (!loaded) return false;
    validate(*loaded, min_lv_);
    this->init();
    for (Index key : loaded->items.index_list()) {
      const std::shared_ptr<record> entry = loaded->get_item(key);
      auto made = std::make_shared<Info>(key);
      made->set_lv(entry->lv);
      made->refresh_stat(true);
      this->add(key, std::move(made));
    }
    return true;
  }
  // Only the player's roster saves: false for the opponent's or without a save manager.
  bool save(bool in_is_direct) override {
    if (this->team() != team_type::MY_TEAM) return false;
    return save_request::request(kind_, timer_kind_, SAVE_DELAY_SEC, in_is_direct);
  }
  bool check_data(std::span<const std::uint8_t> in_bytes) const override {
    return serializer::Deserialize<saved_data>(in_bytes) != nullptr;
  }

  // A loaded record made fit: entries whose stat lies outside the table's indices or repeats an
  // earlier one are dropped, a level below in_min_lv becomes in_min_lv. The number of entries
  // changed or dropped.
  static int validate(saved_data& io_data, std::int64_t in_min_lv) {
    saved_data fit;
    int changed = 0;
    for (Index key : io_data.items.index_list()) {
      const std::shared_ptr<record> entry = io_data.get_item(key);
      if (!entry) continue;
      const int index = static_cast<int>(entry->index);
      if (index < 0 || index >= static_cast<int>(Index::END) || fit.get_item(entry->index)) {
        log_mgr::instance().log(SavedName, "saved stat dropped: index " + std::to_string(index));
        ++changed;
        continue;
      }
      record kept = *entry;
      if (kept.lv < in_min_lv) kept.lv = in_min_lv;
      if (kept.lv != entry->lv || key != entry->index) ++changed;
      fit.items.add(kept.index, std::make_shared<record>(kept));
    }
    io_data = std::move(fit);
    return changed;
  }

 protected:
  hero_lv_info_mgr(team_type in_team, ns_save_data::save_data_enum::type in_kind,
                   ns_timer::timer_enum::type in_timer_kind, std::int64_t in_min_lv)
      : base(in_team), kind_(in_kind), timer_kind_(in_timer_kind), min_lv_(in_min_lv) {}

 private:
  ns_save_data::save_data_enum::type kind_;
  ns_timer::timer_enum::type timer_kind_;
  std::int64_t min_lv_;
};

}  // namespace ns_unit::hero
