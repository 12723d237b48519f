// story_registration: what the opening story adds to the game: save kind STORY (the stories seen)
// and the resets of the story's store and of the story reserved for the story scene.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class story_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
