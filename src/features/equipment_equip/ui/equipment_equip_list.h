// ns_equipment_equip::equipment_equip_list: the strip of a set's weapon and accessory pictures on
// the deck panels (the armour is not shown). set_info binds it to a team's set of a scene and
// draws it; the player's strip redraws when its own set (or every scene's) changes and opens the
// equipment popup on the tapped picture's type; an opponent's strip only shows.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/model/player/equipment_enum.h"
#include "src/services/app/ui/pic/pic_equipment.h"
#include "src/services/game/scene_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_equipment_equip {

class equipment_equip_list : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_equipment_equip.equipment_equip_list";
  using team_type = ns_team::team_enum::team_type;
  using scene_index = ns_scene::scene_enum::index;
  using type = ns_equipment::equipment_enum::type;

  // A strip under in_parent: the weapon picture on the left, the accessory on the right, each
  // in_pic_size wide and high, the strip's button taps bound.
  static equipment_equip_list* build(engine::game_object* in_parent, float in_pic_size = 120.0f);

  bool add_event() override;
  bool remove_event() override;

  // Which set of whose store the strip shows, then drawn; false when nothing could be drawn.
  bool set_info(team_type in_team, scene_index in_scene_index, int in_set_index);
  // Draws the set's weapon and accessory (-1: an empty picture); false without the store or the
  // set.
  bool refresh();
  // The picture taps: the player's strip opens the equipment popup on that type.
  void onWeaponClick() { open(type::WEAPON); }
  void onAccClick() { open(type::ACCESSORY); }
  // An equipped set changed: the player's strip redraws for its own set (or a change of every
  // scene).
  void onRefresh(scene_index in_scene_index, int in_set_index, type in_type);

  // Template references.
  void set_pics(ns_pic::pic_equipment* in_weapon, ns_pic::pic_equipment* in_acc) {
    pic_weapon_ = in_weapon;
    pic_acc_ = in_acc;
  }
  ns_pic::pic_equipment* pic_weapon() const { return pic_weapon_.get(); }
  ns_pic::pic_equipment* pic_acc() const { return pic_acc_.get(); }
  team_type team() const { return team_; }
  scene_index scene_index_value() const { return scene_index_; }
  int set_index() const { return set_index_; }

 protected:
  void awake() override { add_event(); }

 private:
  void open(type in_type) const;

  engine::ref<ns_pic::pic_equipment> pic_weapon_;
  engine::ref<ns_pic::pic_equipment> pic_acc_;
  team_type team_ = team_type::NONE;
  scene_index scene_index_ = scene_index::NONE;
  int set_index_ = -1;
};

}  // namespace ns_equipment_equip
