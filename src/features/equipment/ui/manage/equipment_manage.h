// ns_equipment::manage::equipment_manage: the popup EQUIPMENT_MANAGE, where the player browses the
// weapons, accessories and armours of one battle scene's set, equips them and reaches the overview
// panel of the selected weapon or accessory. Opened with [scene, set, equipment type] (type NONE
// shows the weapon tab); fewer parameters are refused.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "src/services/app/popup/popup.h"
#include "src/framework/widget/part_base.h"
#include "src/services/game/scene_enum.h"
#include "src/model/player/equipment_enum.h"
#include "src/features/equipment/ui/manage/overview/overview.h"

namespace ns_equipment::manage {

class equipment_manage : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_equipment.manage.equipment_manage";
  using type = equipment_enum::type;

  bool set_info(const obj_list& in_obj_list) override;
  bool hide(bool in_use_tween) override;
  void dispose() override;

  // A tab's click: ignored once the popup began to close; else the click sound and set_part.
  void onClickTab(type in_type);
  // The tab current, its page refreshed with [type, scene, set], the overview shown for weapons
  // and accessories, and the tab announced (event_part_select).
  bool set_part(type in_type);
  void refresh_overview(type in_type);

  void set_overview(overview::overview* in_overview) { overview_ = in_overview; }
  overview::overview* get_overview() const { return overview_.get(); }
  part_base<type>* part() const { return part_base_.get(); }
  ns_scene::scene_enum::index scene_index() const { return scene_index_; }
  int set_index() const { return set_index_; }

 protected:
  void init() override;

 private:
  // The tabs under "contents" / "tab" and the pages under "contents"; stops quietly without them.
  void init_tab();

  engine::ref<overview::overview> overview_;
  std::unique_ptr<part_base<type>> part_base_;
  ns_scene::scene_enum::index scene_index_ = ns_scene::scene_enum::index::NONE;
  int set_index_ = -1;
};

}  // namespace ns_equipment::manage
