// ns_equipment::manage::goods_controller: the goods bar of the equipment popup: star stones with
// equipment stones on the weapon and accessory tabs, star stones with gold on the armour tab.
#pragma once

#include "engine/core/ref.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/model/player/equipment_enum.h"
#include "src/model/player/ui/goods/controller.h"

namespace ns_equipment::manage {

class goods_controller : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_equipment.manage.goods_controller";

  bool add_event() override;
  bool remove_event() override;
  // Every counter hidden, then the type's two shown.
  void refresh(equipment_enum::type in_type);
  void reset();

  void set_controller(ns_goods::controller* in_controller) { controller_ = in_controller; }
  ns_goods::controller* controller() const { return controller_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<ns_goods::controller> controller_;
};

}  // namespace ns_equipment::manage
