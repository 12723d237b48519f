// ns_hero::manage::goods_controller: the goods bar of the hero manage popup: star stones, and with
// them gold on the level-up, growth and skill tabs, hero stones on the awakening tab and berserker
// stones on the berserker tab. Follows hero_mgr's part_select.
#pragma once

#include "engine/core/ref.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/ui/goods/controller.h"

namespace ns_hero::manage {

class goods_controller : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_hero.manage.goods_controller";

  bool add_event() override;
  bool remove_event() override;
  // Every counter hidden, then the tab's; true.
  bool refresh(int in_part);
  bool show_item(ns_goods::goods_enum::goods_type in_type);
  // Every counter hidden; false without the bar.
  bool reset();

  void set_controller(ns_goods::controller* in_controller) { controller_ = in_controller; }
  ns_goods::controller* controller() const { return controller_.get(); }

 protected:
  void awake() override;

 private:
  void onPartSelect(int in_part) { refresh(in_part); }

  engine::ref<ns_goods::controller> controller_;
};

}  // namespace ns_hero::manage
