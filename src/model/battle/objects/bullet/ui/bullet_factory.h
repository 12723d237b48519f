// ns_bullet::bullet_factory: makes projectiles from their templates ("prefab/bullet/{0}", the
// bullet index as decimal text) over later frames, initialises them with their record (which
// places and starts them), names them "bullet_" and the bullet's name and hands them to the
// bullet list. A record whose projectile cannot be made (no template, no projectile component,
// an init that fails) still lands: its hit is applied directly, any instance made is destroyed
// and the failure is logged. Two requests for one template load it twice. Owned by the bullet
// list.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "src/model/battle/objects/bullet/bullet_enum.h"
#include "src/model/battle/objects/bullet/bullet_obj_data.h"
#include "src/model/battle/objects/bullet/ui/bullet_abstract.h"
#include "src/framework/core/factory_abstract.h"

namespace ns_bullet {

class bullet_factory : public ns_factory::factory_abstract<bullet_abstract*> {
 public:
  static constexpr const char* TAG = "ns_bullet.bullet_factory";
  static constexpr const char* PATH_FORMAT = "prefab/bullet/{0}";

  using factory_abstract::factory_abstract;

  // False for no record, a record without target data or an empty file name; otherwise the
  // loader's answer.
  bool make(const std::shared_ptr<bullet_obj_data>& in_data, const std::string& in_filename);
  void onLoadComplete(const std::string& in_path, const template_ptr& in_item, const obj_list& in_obj_list) override;
  void onLoadFailed(const std::string& in_path, const obj_list& in_obj_list) override;

  // "bullet_" and the index's name (MOLOCH) or its number.
  static std::string get_obj_name(bullet_enum::index in_index);
  // A hit whose projectile cannot be made lands directly, and the reason is logged; the
  // manager's answer.
  static bool attack_without_projectile(const std::shared_ptr<bullet_obj_data>& in_data, std::string_view in_reason);
};

}  // namespace ns_bullet
