// logic::enums: the small shared vocabulary of the game that has no owner of its own. It opens
// with the two plain callback types and the argument list that delayed work carries; the shared
// result, version, anchor and server-exception enums sit beside them.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace logic {

class enums {
 public:
  // A list of boxed values whose order caller and callee agree on. It may be null; a callee
  // receives the caller's own list, not a copy.
  using obj_list = std::shared_ptr<std::vector<std::any>>;

  // The plain callback of buttons, popups and loaders.
  using callback = std::function<void()>;
  // The completion callback of delayed work (timer items, countdowns, popup answers).
  using callback_with_obj = std::function<void(const obj_list& in_obj_list)>;
};

}  // namespace logic

// Short name for the argument list, used across the game.
using obj_list = logic::enums::obj_list;
