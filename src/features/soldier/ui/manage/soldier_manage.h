// ns_soldier::manage::soldier_manage: the popup SOLDIER_MANAGE, where the player browses every
// soldier, opens one's overview and composes the party of one party set of a battle scene.
// Opened by soldier_mgr::show_manage with [scene, set, tab, soldier]; a set below 0 is the
// scene's current party set. The screen only shows, selects and forwards to the party manager.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "src/services/app/popup/popup.h"
#include "src/framework/widget/part_base.h"
#include "src/services/game/scene_enum.h"
#include "src/features/soldier/ui/manage/controller.h"

namespace ns_soldier::manage {

class soldier_manage : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_soldier.manage.soldier_manage";

  enum class type : int { NONE = -1, MANAGE = 0, END = 1 };

  // False for fewer than four entries or scene NONE.
  bool set_info(const obj_list& in_obj_list) override;
  bool hide(bool in_use_tween) override;
  void dispose() override;

  bool set_part(type in_type);
  void onClickTab(type in_type);
  // A tap on the contents outside the controls leaves the deploy modes.
  void onContentsClick();
  // The scene's current party set; false without party data.
  bool refresh_set_index();

  void set_controller(controller* in_controller) { controller_ = in_controller; }
  controller* get_controller() const { return controller_.get(); }
  part_base<type>* part() const { return part_base_.get(); }
  ns_scene::scene_enum::index scene_index() const { return scene_index_; }
  int set_index() const { return set_index_; }

 protected:
  void init() override;

 private:
  engine::ref<controller> controller_;
  std::unique_ptr<part_base<type>> part_base_;
  ns_scene::scene_enum::index scene_index_ = ns_scene::scene_enum::index::NONE;
  int set_index_ = -1;
};

}  // namespace ns_soldier::manage
