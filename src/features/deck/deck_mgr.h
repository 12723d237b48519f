// ns_deck::deck_mgr: the entry the dungeon, raid and PvP deck panels use to copy the main stage's
// deck into one of their sets (util_copy). No state of its own. Plain process-wide manager, main
// thread only.
#pragma once

#include <memory>

#include "src/features/deck/util_copy.h"

namespace ns_deck {

class deck_mgr {
 public:
  static constexpr const char* TAG = "ns_deck.deck_mgr";
  using scene_index = ns_scene::scene_enum::index;

  static deck_mgr& instance() {
    static deck_mgr mgr;
    return mgr;
  }
  // A fresh utility object.
  void init() { util_copy_ = std::make_unique<util_copy>(); }

  // util_copy::copy; false without the utility object.
  bool deck_copy(scene_index in_from, scene_index in_to, int in_set_index) {
    return util_copy_ ? util_copy_->copy(in_from, in_to, in_set_index) : false;
  }

 private:
  deck_mgr() { init(); }

  std::unique_ptr<util_copy> util_copy_;
};

}  // namespace ns_deck
