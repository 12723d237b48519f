// ns_soldier::manage::overview::overview: the soldier panel of the soldier manage popup: the
// selected soldier's portrait, name with job and what it holds (level, awakening, cards,
// property); a soldier not owned shows its maximums, its portrait faded. Hidden when the popup opens; the controller shows it on a selection.
// least form: no INFO, LEVELUP or AWAKENING pages and no grow-all (they come with the soldier overview pages).
#pragma once

#include "engine/core/ref.h"
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/battle/unit/soldier/soldier_data.h"
#include "src/battle/unit/soldier/soldier_info.h"
#include "src/battle/unit/soldier_enum.h"
#include "src/core/component_custom_callback.h"
#include "src/core/game/scene_enum.h"

namespace ns_soldier::manage::overview {

class overview : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_soldier.manage.overview.overview";
  using soldier_index_t = ns_unit::soldier::soldier_enum::index;

  bool add_event() override;
  bool remove_event() override;
  // Visible, with the back-key entry that closes it; redrawn when it went stale. True.
  bool show();
  bool hide();
  // False (and nothing shown) for NONE.
  bool set_info(ns_scene::scene_enum::index in_scene_index, soldier_index_t in_soldier);
  // False without a table row.
  bool refresh();
  void onCloseClick();
  void onSoldierRefresh(soldier_index_t in_index);

  // Level and awakening with their maximums, cards and property; for a soldier not owned the
  // maximums and the property.
  static std::string str_info_owned(const ns_unit::soldier::soldier_data& in_row,
                                    const ns_unit::soldier::soldier_info& in_entry);
  static std::string str_info_not_owned(const ns_unit::soldier::soldier_data& in_row);

  void set_widgets(engine::ui::image* in_img_pic, engine::ui::text* in_txt_name, engine::ui::text* in_txt_info) {
    img_pic_ = in_img_pic;
    txt_name_ = in_txt_name;
    txt_info_ = in_txt_info;
  }
  engine::ui::image* img_pic() const { return img_pic_.get(); }
  engine::ui::text* txt_name() const { return txt_name_.get(); }
  engine::ui::text* txt_info() const { return txt_info_.get(); }
  soldier_index_t soldier_index() const { return soldier_index_; }

 protected:
  void awake() override { add_event(); }

 private:
  engine::ref<engine::ui::image> img_pic_;
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_info_;
  ns_scene::scene_enum::index scene_index_ = ns_scene::scene_enum::index::NONE;
  soldier_index_t soldier_index_ = soldier_index_t::NONE;
  bool need_refresh_ = false;
};

}  // namespace ns_soldier::manage::overview
