// save_request: how a persistent manager asks for its kind's file. Direct writes at once;
// otherwise a unique unscaled timer of the manager's delay kind coalesces a burst of changes
// into one write. Without a save-data manager nothing is written (false); without a timer
// (no frame loop) the write happens at once, so a change is never silently left unsaved.
#pragma once

#include "src/services/game/timer_enum.h"
#include "src/services/save/save_data_enum.h"

class save_request {
 public:
  static bool request(ns_save_data::save_data_enum::type in_kind, ns_timer::timer_enum::type in_delay_kind,
                      float in_delay_sec, bool in_is_direct);
};
