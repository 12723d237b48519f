#include "src/features/tutorial/tutorial_mgr.h"

#include "src/model/battle/objects/effect/effect_mgr.h"
#include "src/services/game/timer.h"

namespace ns_tutorial {

tutorial_mgr& tutorial_mgr::instance() {
  static tutorial_mgr mgr;
  return mgr;
}

void tutorial_mgr::reset_for_test() {
  current_state_ = state::NONE;
  current_index_ = tutorial_enum::index::NONE;
  prev_index_ = tutorial_enum::index::NONE;
  current_step_ = -1;
  event_end.clear();
}

bool tutorial_mgr::end(bool in_is_skip) {
  if (current_state_ == state::END) return false;
  // The talk icon over a speaking unit goes with the tutorial; a pending step advance is dropped.
  ns_effect::effect_mgr::instance().dispatch_remove(ns_effect::effect_enum::type::TALK_ICON);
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
