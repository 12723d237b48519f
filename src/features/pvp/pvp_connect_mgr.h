// ns_pvp::pvp_connect_mgr: the loading of a PvP opponent before the battle: its
// util_enemy_info_get fetches the opponent's whole save ("enemy_get_req"), reads it into the
// opponent stores through the strict opponent reader, and changes to the PvP scene (or resets
// the running one); a failure is reported once per attempt (the ENEMY_INFO popup). Plain
// process-wide manager, main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/services/game/scene_enum.h"

namespace ns_pvp {

class util_enemy_info_get {
 public:
  static constexpr const char* TAG = "ns_pvp.util_enemy_info_get";
  static constexpr const char* ENEMY_GET = "enemy_get_req";
  using scene = ns_scene::scene_enum::index;

  // Starts a new attempt: the opponent stores emptied, the target scene kept, the request sent.
  // False for a db index below 0, an empty uid or scene NONE (nothing touched).
  bool send_get(const std::string& in_uid, int in_db_index, scene in_scene_index);
  // False once the attempt ended, for a db index below 0 or an empty uid.
  bool send_get_internal(const std::string& in_uid, int in_db_index);
  bool reset();
  // Reports ENEMY_INFO once per attempt; false when the attempt had ended already.
  bool set_fail();
  // Reads a save text into the opponent stores; false for an empty or refused text.
  bool set_enemy_info(const std::string& in_text);
  // Ends the attempt by entering the target scene (or resetting it when it runs already).
  bool next_scene();
  void onEnemyGetAns(const std::vector<std::string>* in_items);
  void init() {}

  scene scene_index() const { return scene_index_; }
  bool did_process() const { return did_process_; }

 private:
  scene scene_index_ = scene::NONE;
  bool did_process_ = false;
};

class pvp_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_pvp.pvp_connect_mgr";

  static pvp_connect_mgr& instance();

  void init() { enemy_info_get_ = std::make_unique<util_enemy_info_get>(); }
  bool enemy_get(const std::string& in_uid, int in_db_index, ns_scene::scene_enum::index in_scene_index);
  util_enemy_info_get* enemy_info_get() const { return enemy_info_get_.get(); }

 private:
  pvp_connect_mgr() { init(); }

  std::unique_ptr<util_enemy_info_get> enemy_info_get_;
};

}  // namespace ns_pvp
