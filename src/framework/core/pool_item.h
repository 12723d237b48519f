// ns_pool::pool_item: what a poolable scene object (unit, bullet, buff, effect, damage number ...)
// answers to its pool: whether it is of the kind asked for, and the scene object carrying it.
#pragma once

#include "src/framework/core/disposable_interface.h"

namespace engine {
class game_object;
}

namespace ns_pool {

class pool_item : public disposable_interface {
 public:
  // The pool's own meaning of the index (a unit kind, a buff index ...).
  virtual bool is_same_index(int in_index) const = 0;
  virtual engine::game_object* get_game_obj() = 0;

 protected:
  pool_item() = default;
};

}  // namespace ns_pool
