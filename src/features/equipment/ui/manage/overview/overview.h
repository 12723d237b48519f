// ns_equipment::manage::overview::overview: the panel beside the weapon and accessory pages of the
// equipment popup: the selected item's picture, name and info text above four upgrade pages
// (reinforcement, awakening, compose, element). It follows the selection and redraws on the
// equipment changes; the first shown selection opens the reinforcement page, later ones keep the
// player's page.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/framework/widget/part_base.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/services/game/scene_enum.h"
#include "src/features/equipment/equipment_data.h"
#include "src/model/player/equipment_enum.h"

namespace ns_equipment::manage::overview {

class overview : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_equipment.manage.overview.overview";
  enum class type : int { NONE = -1, REINFORCEMENT = 0, AWAKENING = 1, COMPOSE = 2, PROPERTY = 3 };
  using row_ptr = std::shared_ptr<ns_equipment::equipment_data>;
  using scene_index = ns_scene::scene_enum::index;

  bool add_event() override;
  bool remove_event() override;
  void dispose() override;

  void onEquipmentSelect(row_ptr in_row);
  void onEquipmentRefresh(int in_equipment_index);
  void onEquipmentEquipRefresh(scene_index in_scene_index, int in_set_index, equipment_enum::type in_type);
  void onClickTab(type in_type);
  void onTakeClick() {}
  // Redraws the row of equipment_index (nothing for -1).
  bool refresh();
  bool refresh_current_part();
  void reset() { equipment_index_ = -1; }

  void set_scene(scene_index in_scene_index, int in_set_index) {
    scene_index_ = in_scene_index;
    set_index_ = in_set_index;
  }
  // The info text of a row: grade and stars, and for an owned item its level, awakening, cards and
  // element.
  static std::string str_info(const equipment_data& in_row);

  void set_widgets(engine::ui::image* in_img, engine::ui::text* in_name, engine::ui::text* in_info,
                   engine::ui::button* in_take) {
    img_pic_ = in_img;
    txt_name_ = in_name;
    txt_info_ = in_info;
    btn_take_ = in_take;
  }
  engine::ui::image* img_pic() const { return img_pic_.get(); }
  engine::ui::text* txt_name() const { return txt_name_.get(); }
  engine::ui::text* txt_info() const { return txt_info_.get(); }
  part_base<type>* part() const { return part_base_.get(); }
  int equipment_index() const { return equipment_index_; }

 protected:
  void awake() override;

 private:
  void init();
  void draw(const equipment_data& in_row);

  engine::ref<engine::ui::image> img_pic_;
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_info_;
  engine::ref<engine::ui::button> btn_take_;
  std::unique_ptr<part_base<type>> part_base_;
  int equipment_index_ = -1;
  scene_index scene_index_ = scene_index::NONE;
  int set_index_ = -1;
  bool is_first_ = true;
};

}  // namespace ns_equipment::manage::overview
