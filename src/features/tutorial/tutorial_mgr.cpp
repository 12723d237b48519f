#include "src/features/tutorial/tutorial_mgr.h"

#include "src/core/game/game_event_mgr.h"
#include "src/core/game/timer.h"

namespace ns_tutorial {

tutorial_mgr& tutorial_mgr::instance() {
  static tutorial_mgr mgr;
  return mgr;
}

tutorial_mgr::tutorial_mgr() {
  game_event_mgr::instance().is_playing_goods_hide_hook = [] { return tutorial_mgr::instance().is_playing_goods_hide(); };
}

bool tutorial_mgr::end(bool in_is_skip) {
  if (current_state_ == state::END) return false;
  // A pending step advance is dropped.
  if (ns_timer::timer* t = ns_timer::timer::instance()) t->remove_items(ns_timer::timer_enum::type::TUTORIAL);
  current_step_ = -1;
  prev_index_ = current_index_;
  current_state_ = state::END;
  current_index_ = tutorial_enum::index::NONE;
  event_end.raise(prev_index_, in_is_skip);
  return true;
}

bool tutorial_mgr::is_playing(const std::vector<tutorial_enum::index>& in_indices) const {
  if (current_index_ == tutorial_enum::index::NONE) return false;
  for (tutorial_enum::index i : in_indices) {
    if (i == tutorial_enum::index::NONE || i == current_index_) return true;
  }
  return false;
}

bool tutorial_mgr::is_playing_goods_hide() const { return is_playing({tutorial_enum::index::CARD_FREE}); }

bool tutorial_mgr::skip_confirm() {
  // The confirmation popup belongs to the tutorial feature; with no tutorial running there is
  // nothing to confirm.
  if (!is_playing({tutorial_enum::index::NONE})) return false;
  return false;
}

}  // namespace ns_tutorial
