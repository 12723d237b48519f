#include "src/net/login/state_server_save_data_load.h"

#include "src/core/game/game_info_mgr.h"
#include "src/net/login/scene_login.h"
#include "src/net/session.h"
#include "src/player/save_data_connect_mgr.h"

namespace ns_scene_login {

void state_server_save_data_load::enter(scene_login* in_owner) {
  if (!in_owner) return;
  progress(78);
  ns_network::session& s = ns_network::session::instance();
  // least form: the server copy's exchange does not yet answer with the step's success, so the
  // server-state check's pass raises it (a later raise of the exchange's own changes nothing).
  s.check_exception([](const obj_list&) { ns_network::session::instance().dispatch_server_save_data_load_succ(); },
                    nullptr, false);
  ns_save_data::save_data_connect_mgr::instance().load_reserve();
}

void state_server_save_data_load::exit(scene_login* in_owner) {
  if (!in_owner) return;
  game_info_mgr& info = game_info_mgr::instance();
  info.set_login_count(info.login_count_from_server());
}

}  // namespace ns_scene_login
