/*
 * Gives the shared unit list a factory that builds game objects. Both make_data forms ignore their
 * arguments, take an item id and return no record, so callers must expect null.
 */
#include "src/model/battle/unit/game_obj/game_obj_list.h"

#include "src/model/battle/unit/game_obj/game_obj_factory.h"

namespace ns_unit::game_obj {

bool game_obj_list::init() {
  if (!unit_list_abstract::init()) return false;
  return init_factory();
}

bool game_obj_list::init_factory() {
  set_factory(std::make_unique<game_obj_factory>());
  return true;
}

std::shared_ptr<game_obj_make_data> game_obj_list::take_id_only() {
  // An id is used up only once init_factory has run; before that the call changes nothing.
  if (factory()) add_item_id();
  return nullptr;
}

std::shared_ptr<game_obj_make_data> game_obj_list::make_data(game_obj_enum::index, std::int64_t) {
  return take_id_only();
}

std::shared_ptr<game_obj_make_data> game_obj_list::make_data(
    game_obj_enum::index, int, std::int64_t, std::int64_t, std::int64_t, int, bool, const number*, const number*,
    const number*, const number*, const number*, float, float, float, float, float, float, const obj_list&, float,
    unit_enum::make_type) {
  return take_id_only();
}

}  // namespace ns_unit::game_obj
