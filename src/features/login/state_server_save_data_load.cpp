#include "src/features/login/state_server_save_data_load.h"

#include "src/services/game/game_info_mgr.h"
#include "src/features/login/scene_login.h"
#include "src/services/net/session.h"
#include "src/services/save/save_data_connect_mgr.h"

namespace ns_scene_login {

void state_server_save_data_load::enter(scene_login* in_owner) {
  if (!in_owner) return;
  progress(78);
  ns_network::session& s = ns_network::session::instance();
  // The server copy's exchange raises the step's success once the copy (or its absence) is settled.
  s.check_exception(nullptr, nullptr, false);
  ns_save_data::save_data_connect_mgr::instance().load_reserve();
}

void state_server_save_data_load::exit(scene_login* in_owner) {
  if (!in_owner) return;
  game_info_mgr& info = game_info_mgr::instance();
  info.set_login_count(info.login_count_from_server());
}

}  // namespace ns_scene_login
