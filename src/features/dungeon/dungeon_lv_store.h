// ns_dungeon::dungeon_lv_store<Saved, Table>: the base of the four dungeons' stores: the saved
// record (Saved, whose items are the unlocked levels in unlock order, keyed by level) and the
// level being played, which is not saved. A level is unlocked only when the dungeon's table
// (Table) has a row for it, so unlocking stops at the table's last level; each unlock asks for
// the store's delayed save. Main thread only.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "src/framework/core/record_store.h"
#include "src/services/game/timer_enum.h"
#include "src/services/save/save_data_enum.h"
#include "src/services/save/save_request.h"

namespace ns_dungeon {

template <class Saved, class Table>
class dungeon_lv_store : public record_store<Saved> {
 public:
  using info = typename Saved::entry;
  // A burst of unlocks within this writes the kind once.
  static constexpr float SAVE_DELAY_SEC = 0.5f;

  // The unlocked levels.
  int count() const { return this->data_.count(); }
  // A fresh record and level 1 played.
  void init() {
    record_store<Saved>::init();
    select_lv_ = 1;
  }
  // The level being played: set by the dungeon's entry, 1 at start, not saved.
  int select_lv() const { return select_lv_; }
  void set_select_lv(int in_lv) { select_lv_ = in_lv; }

  // The unlocked level's record; null below 1 or for a locked level.
  std::shared_ptr<info> get_item(int in_lv) const {
    if (in_lv < 1) return nullptr;
    return this->data_.items.get_item(in_lv);
  }
  // The unlocked levels in unlock order.
  const std::vector<std::int32_t>& index_list() const { return this->data_.items.index_list(); }
  // Unlocks a level and asks for a delayed save; false, nothing saved, below 1, for a level
  // unlocked already or one without a table row.
  bool add_item(int in_lv) {
    if (in_lv < 1 || get_item(in_lv) || !Table::instance().get_data_using_lv(in_lv)) return false;
    auto item = std::make_shared<info>();
    item->lv = in_lv;
    this->data_.items.add(in_lv, std::move(item));
    save(false);
    return true;
  }
  // The highest unlocked level; 1 with none.
  int last_lv() const {
    int out = 1;
    for (const std::int32_t lv : index_list()) {
      if (lv >= 1 && get_item(lv)) out = std::max(out, static_cast<int>(lv));
    }
    return out;
  }
  // Writes the store's kind now or after the delay; false without the save-data manager.
  bool save(bool in_is_direct) const { return save_request::request(kind_, delay_kind_, SAVE_DELAY_SEC, in_is_direct); }

 protected:
  dungeon_lv_store(ns_save_data::save_data_enum::type in_kind, ns_timer::timer_enum::type in_delay_kind)
      : kind_(in_kind), delay_kind_(in_delay_kind) {}
  ~dungeon_lv_store() = default;

 private:
  ns_save_data::save_data_enum::type kind_;
  ns_timer::timer_enum::type delay_kind_;
  int select_lv_ = 1;
};

}  // namespace ns_dungeon
