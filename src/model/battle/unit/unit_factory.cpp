/*
 * Turns a template path and a make record into an initialised unit, stopping at the first step
 * that fails. Once the game object exists, a failure also destroys it, so no half-made unit stays
 * under the parent.
 */
#include "src/model/battle/unit/unit_factory.h"

#include "engine/resources/templates.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/framework/core/factory_loader.h"

namespace ns_unit {

unit* unit_factory::make_from_template(const std::string& in_path,
                                       const std::shared_ptr<unit_make_data>& in_make_data) const {
  // The comma operator runs the report first, then yields the null pointer that is returned.
  if (!in_make_data) return set_fail_log("in_make_data null"), nullptr;
  if (in_path.empty()) return set_fail_log("file path null"), nullptr;
  std::shared_ptr<const engine::object_template> tpl;
  // The load is synchronous, so tpl, captured by reference, is already filled when the check below
  // reads it.
  ns_factory::factory_loader::load_direct(
      in_path,
      [&tpl](const std::string&, const std::shared_ptr<const engine::object_template>& in_item, const obj_list&) {
        tpl = in_item;
      },
      nullptr);
  if (!tpl) return set_fail_log("prefab null"), nullptr;
  engine::game_object* obj = engine::templates::instantiate(tpl, unit_mgr::instance().parent_transform());
  if (!obj) return set_fail_log("instantiate null"), nullptr;
  unit* u = obj->get_component<unit>();
  if (!u) {
    obj->destroy();
    return set_fail_log("script null"), nullptr;
  }
  if (!u->init(in_make_data, false)) {
    obj->destroy();
    return set_fail_log("unit_data null"), nullptr;
  }
  return u;
}

void unit_factory::destroy_unit(unit* in_unit) { in_unit->game_obj().destroy(); }

}  // namespace ns_unit
