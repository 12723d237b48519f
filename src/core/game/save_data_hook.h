// ns_save_data::save_data_hook: how core reaches the save-data manager, which lives in the
// player library (a later layer, which also owns the save kinds and the save contract). That
// library installs the slots; empty slots answer as when no manager exists: not there, nothing
// written, nothing reset. Kinds are the save kinds' numbers (GAME is 0).
#pragma once

#include <functional>

namespace ns_save_data {

class save_data_hook {
 public:
  static constexpr int KIND_GAME = 0;

  // True while a save-data manager object exists.
  static inline std::function<bool()> exists_slot;
  // Writes a kind's current record to its local file at once.
  static inline std::function<bool(int in_kind)> save_slot;
  // Every registered kind back to its new-player state.
  static inline std::function<bool()> reset_all_slot;

  static bool exists() { return exists_slot && exists_slot(); }
  static bool save(int in_kind) { return exists() && save_slot && save_slot(in_kind); }
  static bool reset_all() { return exists() && reset_all_slot && reset_all_slot(); }
  static void clear() {
    exists_slot = nullptr;
    save_slot = nullptr;
    reset_all_slot = nullptr;
  }
};

}  // namespace ns_save_data
