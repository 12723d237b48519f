// ns_equipment::manage::overview::equipment_obj: an item counter of the compose page: the row's
// picture and "{held}({change})" of its cards, the change "-" when none, "+n" for cards gained and
// a red "-n" for cards spent.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/services/app/ui/pic/pic_equipment.h"
#include "src/services/game/scene_enum.h"
#include "src/features/equipment/equipment_data.h"

namespace ns_equipment::manage::overview {

class equipment_obj : public engine::component {
 public:
  static constexpr const char* TAG = "ns_equipment.manage.overview.equipment_obj";
  static constexpr const char* COLOR_ADD = "#3D3C38";
  static constexpr const char* COLOR_SUB = "#FF0000";

  // False for a null row; else the picture and the count with no change.
  bool set_info(const std::shared_ptr<ns_equipment::equipment_data>& in_row, ns_scene::scene_enum::index in_scene_index,
                int in_set_index);
  bool set_pic(ns_scene::scene_enum::index in_scene_index, int in_set_index);
  bool set_count(std::int64_t in_added);
  // The player's card count of the row; 0 when not owned.
  std::int64_t get_have_count() const;

  void set_widgets(ns_pic::pic_equipment* in_pic, engine::ui::text* in_txt_count) {
    pic_ = in_pic;
    txt_count_ = in_txt_count;
  }
  ns_pic::pic_equipment* pic() const { return pic_.get(); }
  engine::ui::text* txt_count() const { return txt_count_.get(); }
  const std::shared_ptr<ns_equipment::equipment_data>& equipment_data() const { return data_; }

 private:
  engine::ref<ns_pic::pic_equipment> pic_;
  engine::ref<engine::ui::text> txt_count_;
  std::shared_ptr<ns_equipment::equipment_data> data_;
};

}  // namespace ns_equipment::manage::overview
