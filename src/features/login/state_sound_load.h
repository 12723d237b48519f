// ns_scene_login::state_sound_load: the sound clips, then their success one update later; the NORMAL_1 music starts, forced, when it is left.
#pragma once

#include "src/features/login/login_state.h"

namespace ns_scene_login {

class state_sound_load : public login_state {
 public:
  void enter(scene_login* in_owner) override;
  void execute(scene_login* in_owner, float in_time_elapsed) override;
  void exit(scene_login* in_owner) override;
  bool load_sound();
  bool play_bgm();

 private:
  int current_index_ = -1;
};

}  // namespace ns_scene_login
