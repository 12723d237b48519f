// ns_unit::unit: the battle actor, the component on the root object of every unit's template.
// This form holds the unit's record (unit_data: who it is, its body boxes relative to its
// position, which is its feet, and what it carries; made at the first init and kept through
// pooling) and its in-scene UI with the buff icons, and answers the geometry the battle's visuals
// read. The brain (which takes over the record), stats, model, states and the unit kinds join it
// with the unit core. Pooled by its unit list; destroyed with its scene object.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/game_object.h"
#include "src/battle/objects/buff/buff_enum.h"
#include "src/battle/unit/ui_scene.h"
#include "src/battle/unit/unit_data.h"
#include "src/battle/unit/unit_enum.h"
#include "src/battle/unit/unit_make_data.h"
#include "src/core/component_custom_callback.h"
#include "src/core/game/team_enum.h"
#include "src/core/pool_item.h"
#include "src/core/rect_center.h"

namespace ns_buff {
class buff_abstract;
}  // namespace ns_buff

namespace ns_unit {

class unit : public ns_custom::callback::ComponentCustomCallback, public ns_pool::pool_item {
 public:
  static constexpr const char* TAG = "ns_unit.unit";

  // False for a null make record, and for a unit already initialised unless it is reused from
  // the pool (a reuse needs a unit made before). The first making creates the record and the
  // in-scene UI; both paths take the make record's base fields and levels into the record.
  virtual bool init(const std::shared_ptr<unit_make_data>& in_make_data, bool in_is_reuse);
  bool did_init() const { return data_ && data_->did_init(); }

  // The record; null before the first init and after dispose.
  unit_data* data() const { return data_.get(); }
  int id() const { return data_ ? data_->id() : -1; }
  ns_team::team_enum::team_type team() const { return data_ ? data_->team() : ns_team::team_enum::team_type::NONE; }
  unit_enum::unit_type unit_type() const { return data_ ? data_->unit_type() : unit_enum::unit_type::NONE; }
  int index() const { return data_ ? data_->index() : -1; }
  std::int64_t lv() const { return data_ ? data_->lv() : -1; }
  std::int64_t awakening_lv() const { return data_ ? data_->awakening_lv() : -1; }
  unit_enum::make_type make_type() const { return data_ ? data_->make_type() : unit_enum::make_type::NORMAL; }
  int maker_id() const { return data_ ? data_->maker_id() : -1; }
  // The unit's scene object is active.
  bool is_visible() const { return game_obj().active_self(); }

  // Local position (the unit's feet); setting y also sets z, so lower units draw in front.
  float x() const { return transform().local_position().x; }
  float y() const { return transform().local_position().y; }
  void set_x(float in_value);
  void set_y(float in_value);

  // The body box markers "rect", "rect_left", "rect_flip" and "rect_left_flip" (direct children
  // carrying a box collider) read into the record, and for kinds that can be hit also "rect_hit"
  // and "rect_hit_flip"; each marker object is destroyed. False before init.
  bool set_rect();
  // The box of a direct child marker of that name, whose object is then destroyed; nullopt
  // when there is none.
  std::optional<ns_rect::rect_center> get_rect(std::string_view in_name);
  // The body box relative to the unit's position, for the current facing; nullopt before init
  // or without a body marker.
  std::optional<ns_rect::rect_center> rect_using_collider() const;
  // Body size for the current facing; 0 without a body box.
  float width() const;
  float height() const;
  float width_half() const { return width() * 0.5f; }
  float height_half() const { return height() * 0.5f; }
  float center_x() const { return x(); }
  float center_y() const { return y() + height_half(); }
  // The hit area in world space for the current facing; a kind without hit box is hit on its
  // body box. nullopt before init.
  std::optional<ns_rect::rect_center> rect_hit() const;

  // The unit is in berserker form (only the hero has one).
  virtual bool is_berserker_unit() const { return false; }

  // The icon of the buff on the unit's buff list and, when that succeeds, the buff circle
  // under the unit; false without UI or when the list cannot show it.
  virtual bool buff_show(ns_buff::buff_enum::index in_buff_index, float in_ratio);
  // Hides the icon and then the circle; false when the list has no such icon.
  virtual bool buff_hide(ns_buff::buff_enum::index in_buff_index);
  ns_buff::buff_abstract* buff_get(ns_buff::buff_enum::index in_buff_index) const;
  // Every icon back to the pool at once; false without UI.
  bool reset_buff();
  ui_scene* ui() const { return ui_.get(); }

  bool is_same_index(int in_index) const override {
    (void)in_index;
    return false;
  }
  engine::game_object* get_game_obj() override { return &game_obj(); }

  void dispose() override;

 protected:
  bool init_ui();

 private:
  std::unique_ptr<unit_data> data_;
  std::unique_ptr<ui_scene> ui_;
};

}  // namespace ns_unit
