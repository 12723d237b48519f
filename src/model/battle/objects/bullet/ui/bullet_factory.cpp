/*
 * Turns a record into a running projectile by way of a template load. make packs the record into
 * the argument list, and the load callbacks take it out of that list again. Success ends in
 * dispatch_complete, which passes the projectile to the bullet list; a projectile that cannot be
 * built ends in attack_without_projectile.
 */
#include "src/model/battle/objects/bullet/ui/bullet_factory.h"

#include "engine/resources/templates.h"
#include "src/model/battle/objects/bullet/bullet_mgr.h"
#include "src/framework/core/log_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_bullet {

namespace {

// Element 0 is where make put the record; a missing or empty list gives null.
std::shared_ptr<bullet_obj_data> record_of(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return nullptr;
  return util_mgr::instance().unpack<std::shared_ptr<bullet_obj_data>>(in_obj_list, 0, nullptr);
}

}  // namespace

bool bullet_factory::make(const std::shared_ptr<bullet_obj_data>& in_data, const std::string& in_filename) {
  if (!in_data || !in_data->target_data().is_valid() || in_filename.empty()) return false;
  std::string path = PATH_FORMAT;
  // File name "7" gives "prefab/bullet/7"; PATH_FORMAT contains the marker, so find cannot miss.
  path.replace(path.find("{0}"), 3, in_filename);
  return make_internal(path, util_mgr::instance().make_obj_list(in_data), false, false);
}

void bullet_factory::onLoadComplete(const std::string& in_path, const template_ptr& in_item,
                                    const obj_list& in_obj_list) {
  factory_abstract::onLoadComplete(in_path, in_item, in_obj_list);
  const std::shared_ptr<bullet_obj_data> data = record_of(in_obj_list);
  if (!in_item || !data) return;
  engine::game_object* obj = engine::templates::instantiate(in_item, nullptr);
  if (!obj) {
    attack_without_projectile(data, "instantiate failed: " + in_path);
    return;
  }
  auto* bullet = obj->get_component<bullet_abstract>();
  // The null test comes first, so init is not called without a component.
  if (!bullet || !bullet->init(data)) {
    // A half-armed projectile must not fly or be pooled; the hit goes on without it.
    if (bullet) bullet->reset();
    // The instance goes before the hit is applied; after this, bullet is only tested against null
    // to choose the message.
    obj->destroy();
    attack_without_projectile(data, (bullet ? "projectile init failed: " : "no projectile component: ") + in_path);
    return;
  }
  obj->set_name(get_obj_name(data->bullet_index()));
  dispatch_complete(bullet);
}

void bullet_factory::onLoadFailed(const std::string& in_path, const obj_list& in_obj_list) {
  factory_abstract::onLoadFailed(in_path, in_obj_list);
  if (const std::shared_ptr<bullet_obj_data> data = record_of(in_obj_list)) {
    attack_without_projectile(data, "no template: " + in_path);
  }
}

std::string bullet_factory::get_obj_name(bullet_enum::index in_index) {
  if (in_index == bullet_enum::index::MOLOCH) return "bullet_MOLOCH";
  return "bullet_" + std::to_string(static_cast<int>(in_index));
}

// Logs before attacking, so the reason stands ahead of anything the hit itself may log.
bool bullet_factory::attack_without_projectile(const std::shared_ptr<bullet_obj_data>& in_data,
                                               std::string_view in_reason) {
  log_mgr::instance().log_error(TAG, std::string("bullet lands without projectile, ") + std::string(in_reason));
  return bullet_mgr::instance().attack(in_data);
}

}  // namespace ns_bullet
