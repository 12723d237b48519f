// disposable_game_obj_interface: a UI component that screens pass around as a plain object and
// that answers its scene object, so the holder can destroy it without knowing its type.
#pragma once

namespace engine {
class game_object;
}

class disposable_game_obj_interface {
 public:
  virtual ~disposable_game_obj_interface() = default;
  // The component's scene object, or null.
  virtual engine::game_object* get_game_obj() = 0;

 protected:
  disposable_game_obj_interface() = default;
  disposable_game_obj_interface(const disposable_game_obj_interface&) = default;
  disposable_game_obj_interface& operator=(const disposable_game_obj_interface&) = default;
};
