// ns_skill_obj::skill_obj_list: the battle scene's skill objects. For every skill use the skill
// object manager announces, it applies the effect at once (a skill without object), or takes an
// object of that skill from its pool and replays it, or has its factory make one (per-target
// objects: the first target's at once, then five a frame on the SKILL_OBJ_EACH_MAKE timer). When
// a skill's row asks for an object that cannot be made (no presentation row, a kind that cannot
// be made, a template that does not load or does not fit), the use's effect is applied once
// instead, for a per-target object that target's share, so a paid skill is never lost. Finished
// objects are hidden and pooled. A component of every battle scene: it subscribes when it wakes
// and lets go of everything when destroyed; main thread only.
#pragma once

#include <memory>

#include "src/model/battle/objects/skill/skill_data.h"
#include "src/model/battle/objects/skill_obj/skill_obj_data.h"
#include "src/model/battle/objects/skill_obj/skill_obj_factory.h"
#include "src/model/battle/objects/skill_obj/skill_obj_interface.h"
#include "src/model/battle/objects/skill_obj/util_skill_obj_info.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/framework/core/enums.h"
#include "src/framework/core/pool_abstract.h"

namespace ns_skill_obj {

class skill_obj_list : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_skill_obj.skill_obj_list";
  using row_ptr = std::shared_ptr<ns_skill::skill_data>;
  using data_ptr = std::shared_ptr<skill_obj_data>;

  // The manager's events.
  void onMake(data_ptr in_data) { make_item(in_data); }
  void onItemComplete(skill_obj_interface* in_item);

  // False without data or factory, for a use of no skill or a skill without row; a skill
  // without object: the manager's effect at once, and its answer.
  bool make_item(const data_ptr& in_data);
  // One object per target position (missing targets included), the first at once, then five a
  // frame; false without row, data or targets.
  bool make_item_each(const row_ptr& in_skill_data, const data_ptr& in_data);
  void onMakeItemEach(const obj_list& in_obj_list);
  // A pooled object of the skill replayed, else a new one; false when no object comes (the
  // use's effect, or that target's share, is then applied once).
  bool make_item_internal(const row_ptr& in_skill_data, const data_ptr& in_data, int in_target_index);
  // Data and target index set, reset, shown and played; false without item or data.
  bool replay(skill_obj_interface* in_item, const data_ptr& in_data, int in_target_index);
  // A new object: reset, then played.
  void onMakeComplete(skill_obj_interface* in_item);
  // A use whose object could not be made: its effect (or its target's share) once.
  bool onMakeFailed(const row_ptr& in_skill_data, const data_ptr& in_data, int in_target_index);

  bool push_item(skill_obj_interface* in_item);
  // Null for NONE or when the pool holds none of the skill.
  skill_obj_interface* pop_item(ns_skill::skill_enum::index in_skill_index);
  std::shared_ptr<const skill_obj_info> get_skill_obj_info(ns_skill::skill_enum::index in_skill_index) const;

  ns_pool::pool_abstract* pool() const { return pool_.get(); }
  skill_obj_factory* factory() const { return factory_.get(); }
  const util_skill_obj_info* info_table() const { return util_skill_obj_info_.get(); }

  bool add_event() override;
  bool remove_event() override;
  void dispose() override;

 protected:
  void awake() override;

 private:
  void init();

  std::unique_ptr<skill_obj_factory> factory_;
  std::unique_ptr<ns_pool::pool_abstract> pool_;
  std::unique_ptr<util_skill_obj_info> util_skill_obj_info_;
};

}  // namespace ns_skill_obj
