// ns_skill_obj::skill_obj_factory: makes the skill objects. A skill whose row names a file gets
// its animated object from "prefab/skill/{0}" (loaded over later frames, then instantiated in
// the scene, bound to the use and named "skill_" and the skill); any other gets a timed object:
// the special kind of PINK_FLARE_THREE, DRAGON_FIRE, FIRE_LINE, UNIQUE_HERO_KENJI or
// FIREBALL_TYPE3, else one for all targets (show type ONE) or on each target (EACH). A new object
// goes to the completion callback; a load that ends without an object is reported to the failure
// callback with the use it was for. The factory owns the timed objects it made. Owned by the
// skill object list; main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/model/battle/objects/skill_obj/skill_obj_interface.h"
#include "src/model/battle/objects/skill_obj/skill_obj_normal.h"
#include "src/framework/core/factory_abstract.h"

namespace ns_skill_obj {

class skill_obj_factory : public ns_factory::factory_abstract<skill_obj_interface*> {
 public:
  static constexpr const char* TAG = "ns_skill_obj.skill_obj_factory";
  static constexpr const char* PATH_FORMAT = "prefab/skill/{0}";
  static constexpr int PARAM_COUNT = 4;
  using info_ptr = std::shared_ptr<const skill_obj_info>;
  using failed_callback =
      std::function<void(const std::shared_ptr<ns_skill::skill_data>&, const std::shared_ptr<skill_obj_data>&, int)>;

  skill_obj_factory(complete_callback in_complete_callback, failed_callback in_failed_callback)
      : factory_abstract(std::move(in_complete_callback)), failed_callback_(std::move(in_failed_callback)) {}

  // False without row, data or presentation row, for an effect or completion time of 0 or less,
  // or when no object can be made; true when the object came (timed) or its load started.
  bool make(const std::shared_ptr<ns_skill::skill_data>& in_skill_data, const std::shared_ptr<skill_obj_data>& in_data,
            const info_ptr& in_info, int in_target_index);
  // The template's load; false without row, data or presentation row, or without a file name.
  bool make_mono_item(const std::shared_ptr<ns_skill::skill_data>& in_skill_data,
                      const std::shared_ptr<skill_obj_data>& in_data, const info_ptr& in_info, int in_target_index);
  // The special kind of that skill, or null.
  std::shared_ptr<skill_obj_normal> make_normal_item(ns_skill::skill_enum::index in_skill_index) const;
  void onLoadComplete(const std::string& in_path, const template_ptr& in_item, const obj_list& in_obj_list) override;
  void onLoadFailed(const std::string& in_path, const obj_list& in_obj_list) override;

  static std::string get_obj_name(ns_skill::skill_enum::index in_skill_index);
  static const char* get_index_name(ns_skill::skill_enum::index in_skill_index);

  int normal_item_count() const { return static_cast<int>(normal_items_.size()); }
  // The timed objects let go (their pending timers find nothing) and no more deliveries.
  void dispose() override;

 private:
  // Reports the use of a load that made nothing.
  void report_failed(const obj_list& in_obj_list) const;

  failed_callback failed_callback_;
  std::vector<std::shared_ptr<skill_obj_normal>> normal_items_;
};

}  // namespace ns_skill_obj
