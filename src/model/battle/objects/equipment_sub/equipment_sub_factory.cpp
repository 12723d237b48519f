/*
 * Builds an add-on in two stages: make checks the request, packs its arguments into an untyped
 * list and starts the load, then onLoadComplete unpacks them by position, instantiates the
 * template and initialises its component. The row's kind decides which component is looked up and
 * which init runs. The order and types in that list are the contract between the stages, so a
 * change to one needs the same change in the other. Only an item whose init succeeded reaches the
 * completion event.
 */
#include "src/model/battle/objects/equipment_sub/equipment_sub_factory.h"

#include "engine/resources/templates.h"
#include "src/model/battle/unit/unit.h"
#include "src/framework/core/util_mgr.h"

namespace ns_equipment_sub {

bool equipment_sub_factory::make(const std::shared_ptr<equipment_sub_data>& in_data, ns_unit::unit* in_unit,
                                 float in_ratio, target_type in_target_type, float in_damage_add_ratio) {
  // The null tests stand first because the later ones read through the row.
  if (!in_data || !in_unit || in_data->type() == equipment_sub_enum::type::NONE || in_data->filename().empty()) {
    return false;
  }
  std::string path = PATH_FORMAT;
  // Swaps the three placeholder characters for the file name, so "abc" gives
  // "prefab/equipment_sub/abc". PATH_FORMAT must keep its "{0}", or replace throws
  // std::out_of_range.
  path.replace(path.find("{0}"), 3, in_data->filename());
  const float range = 0.0f;
  const float range_circle = 0.0f;
  // The unit travels as a ref and not as a raw pointer, so the second stage can tell when it no
  // longer exists.
  const obj_list params = util_mgr::instance().make_obj_list(in_data, engine::ref<ns_unit::unit>(in_unit), in_ratio,
                                                             range, range_circle, in_target_type, in_damage_add_ratio);
  return make_internal(path, params, true, false);
}

void equipment_sub_factory::onLoadComplete(const std::string& in_path, const template_ptr& in_item,
                                           const obj_list& in_obj_list) {
  factory_abstract::onLoadComplete(in_path, in_item, in_obj_list);
  if (!in_item || !in_obj_list || in_obj_list->size() < PARAM_COUNT) return;
  const util_mgr& u = util_mgr::instance();
  const auto data = u.unpack<std::shared_ptr<equipment_sub_data>>(in_obj_list, 0, nullptr);
  // Null if the unit has gone since the request; the check below then stops before anything is
  // instantiated.
  ns_unit::unit* owner = u.unpack<engine::ref<ns_unit::unit>>(in_obj_list, 1, {}).get();
  const float ratio = u.unpack<float>(in_obj_list, 2, 0.0f);
  const float range = u.unpack<float>(in_obj_list, 3, 0.0f);
  const float range_circle = u.unpack<float>(in_obj_list, 4, 0.0f);
  const auto target = u.unpack<target_type>(in_obj_list, 5, target_type::NONE);
  const float damage_add_ratio = u.unpack<float>(in_obj_list, 6, 0.0f);
  if (!data || !owner) return;
  engine::game_object* obj = engine::templates::instantiate(in_item, &owner->game_obj());
  if (!obj) return;
  equipment_sub_item* item = nullptr;
  if (data->type() == equipment_sub_enum::type::ATTACK) {
    // The component lookup is passed on untested: a template without the attack component yields
    // null, which init_item_attack returns as null.
    item = init_item_attack(obj->get_component<equipment_sub_attack>(), data, ratio, range, range_circle, target, owner,
                            damage_add_ratio);
  } else {
    item = init_item_normal(obj->get_component<equipment_sub_item>(), data, ratio, range, range_circle, target, owner);
  }
  // Reached with null when the component is missing or its init refused. The instance already
  // hangs under the owner, so it has to be destroyed here or it would stay there unarmed.
  if (!item) {
    obj->destroy();
    return;
  }
  // Named before the event, so listeners receive the item with its final name.
  obj->set_name(get_obj_name(data->index()));
  dispatch_complete(item);
}

bool equipment_sub_factory::init_item(equipment_sub_item* in_item, const std::shared_ptr<equipment_sub_data>& in_data,
                                      float in_ratio, float in_range, float in_range_circle, target_type in_target_type,
                                      ns_unit::unit* in_unit, float in_damage_add_ratio) {
  if (!in_data) return false;
  // Makes the same choice for an item that already exists, with no loading. The cast turns a plain
  // item into null, so an ATTACK row on such an item gives false.
  if (in_data->type() == equipment_sub_enum::type::ATTACK) {
    return init_item_attack(dynamic_cast<equipment_sub_attack*>(in_item), in_data, in_ratio, in_range, in_range_circle,
                            in_target_type, in_unit, in_damage_add_ratio) != nullptr;
  }
  return init_item_normal(in_item, in_data, in_ratio, in_range, in_range_circle, in_target_type, in_unit) != nullptr;
}

equipment_sub_attack* equipment_sub_factory::init_item_attack(equipment_sub_attack* in_item,
                                                              const std::shared_ptr<equipment_sub_data>& in_data,
                                                              float in_ratio, float in_range, float in_range_circle,
                                                              target_type in_target_type, ns_unit::unit* in_unit,
                                                              float in_damage_add_ratio) {
  if (!in_item || !in_data || !in_unit) return nullptr;
  // The argument order changes here: init takes the unit first and the row sixth. Ratio, range and
  // range circle are neighbouring floats, so a swap among them would compile.
  if (!in_item->init(in_unit, in_ratio, in_range, in_range_circle, in_target_type, in_data, in_damage_add_ratio)) {
    return nullptr;
  }
  return in_item;
}

equipment_sub_item* equipment_sub_factory::init_item_normal(equipment_sub_item* in_item,
                                                            const std::shared_ptr<equipment_sub_data>& in_data,
                                                            float in_ratio, float in_range, float in_range_circle,
                                                            target_type in_target_type, ns_unit::unit* in_unit) {
  if (!in_item || !in_data || !in_unit) return nullptr;
  // Calls the init without a damage add ratio, so the value given to make has no effect for kinds
  // other than ATTACK.
  if (!in_item->init(in_unit, in_ratio, in_range, in_range_circle, in_target_type, in_data)) return nullptr;
  return in_item;
}

std::string equipment_sub_factory::get_obj_name(equipment_sub_enum::index in_index) {
  static constexpr const char* names[] = {"IRONBALL", "DEVO_SWORD", "GAIL_SWORD", "FIRE", "ARROW"};
  const int i = static_cast<int>(in_index);
  // The names are indexed by the enum's numeric value: 1 gives "equipment_sub_DEVO_SWORD", while a
  // value below 0 or above 4 gives "equipment_sub_NONE". A further add-on needs both a name in the
  // array and a higher bound here.
  return std::string("equipment_sub_") + (i >= 0 && i < 5 ? names[i] : "NONE");
}

}  // namespace ns_equipment_sub
