/*
 * Prints a line for each loading-progress event between construction and destruction, asking the
 * login scene for its current state as the event arrives.
 */
#include "src/main/login_progress.h"

#include "src/services/game/game_event_mgr.h"
#include "src/features/login/scene_login.h"

namespace tenthwave {

login_progress::login_progress(std::ostream& out) : out_(out) {
  game_event_mgr::instance().event_loading_progress.add(this, &login_progress::onProgress);
}

login_progress::~login_progress() {
  game_event_mgr::instance().event_loading_progress.remove(this, &login_progress::onProgress);
}

void login_progress::onProgress(int in_percent) {
  const ns_scene_login::scene_login* login = ns_scene_login::scene_login::instance();
  // With no login scene the state is NONE; any state whose name is empty prints as start-up.
  const auto state = login ? login->current_state() : ns_scene_login::enums::state_type::NONE;
  const char* name = ns_scene_login::enums::name(state);
  out_ << "login: " << (*name ? name : "start-up") << ' ' << in_percent << "%\n";
  out_.flush();
}

}  // namespace tenthwave
