// ns_skill_obj::skill_obj_interface: what every skill object answers to the skill object list:
// bound to one skill use, played, reset before a replay, the use it serves, which target a
// per-target object serves (-1 for none), shown and hidden; the pool finds it by skill index.
#pragma once

#include <memory>

#include "src/model/battle/objects/skill/skill_data.h"
#include "src/model/battle/objects/skill_obj/skill_obj_data.h"
#include "src/model/battle/objects/skill_obj/skill_obj_info.h"
#include "src/framework/core/pool_item.h"

namespace ns_skill_obj {

class skill_obj_interface : public ns_pool::pool_item {
 public:
  virtual bool init(std::shared_ptr<ns_skill::skill_data> in_skill_data, std::shared_ptr<skill_obj_data> in_data,
                    std::shared_ptr<const skill_obj_info> in_info, int in_target_index) = 0;
  virtual bool play() = 0;
  virtual bool reset() = 0;
  virtual bool set_skill_obj_data(std::shared_ptr<skill_obj_data> in_data) = 0;
  virtual bool set_target_index(int in_target_index) = 0;
  virtual bool show() = 0;
  virtual bool hide() = 0;

 protected:
  skill_obj_interface() = default;
};

}  // namespace ns_skill_obj
