// ns_save_data::save_data_hook: how core reaches the save-data manager, which lives in the
// player library (a later layer). That library installs the slots when its manager object is
// made and clears them when it goes; empty slots answer as when no manager exists: not there,
// nothing written, nothing reset.
#pragma once

#include <functional>

#include "src/core/save_data_enum.h"

namespace ns_save_data {

class save_data_hook {
 public:
  // True while a save-data manager object exists.
  static inline std::function<bool()> exists_slot;
  // Writes a kind's current record to its local file at once.
  static inline std::function<bool(save_data_enum::type)> save_slot;
  // Every registered kind back to its new-player state.
  static inline std::function<bool()> reset_all_slot;

  static bool exists() { return exists_slot && exists_slot(); }
  static bool save(save_data_enum::type in_type) { return exists() && save_slot && save_slot(in_type); }
  static bool reset_all() { return exists() && reset_all_slot && reset_all_slot(); }
  static void clear() {
    exists_slot = nullptr;
    save_slot = nullptr;
    reset_all_slot = nullptr;
  }
};

}  // namespace ns_save_data
