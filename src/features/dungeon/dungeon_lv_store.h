// ns_dungeon::dungeon_lv_store<Saved>: the base of the flame and vorun dungeons' stores: the saved
// record (Saved, whose items are the unlocked levels in unlock order) and the level being played,
// which is not saved. Main thread only.
#pragma once

#include "src/framework/core/record_store.h"

namespace ns_dungeon {

template <class Saved>
class dungeon_lv_store : public record_store<Saved> {
 public:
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

 protected:
  dungeon_lv_store() = default;
  ~dungeon_lv_store() = default;

 private:
  int select_lv_ = 1;
};

}  // namespace ns_dungeon
