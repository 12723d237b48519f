// ns_berserker_equip::berserker_equip_list: the picture of a set's berserker form on the deck
// panels (dungeon overviews, later PvP's decks). set_info binds it to a team's set of a scene and
// draws it; the player's strip redraws when its own set (or every scene's) changes and opens the
// hero manage popup on its berserker tab when tapped; an opponent's strip only shows.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/services/app/ui/pic/pic_berserker.h"
#include "src/services/game/scene_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_berserker_equip {

class berserker_equip_info;

class berserker_equip_list : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_berserker_equip.berserker_equip_list";
  // The hero manage popup's berserker tab.
  static constexpr int HERO_MANAGE_BERSERKER_TAB = 4;
  using team_type = ns_team::team_enum::team_type;
  using scene_index = ns_scene::scene_enum::index;

  // A strip under in_parent: one picture of that size, its tap bound to the strip.
  static berserker_equip_list* build(engine::game_object* in_parent, engine::vec2 in_size = {120.0f, 150.0f});

  bool add_event() override;
  bool remove_event() override;

  // Which set of whose store the strip shows, then drawn; false when the store or the set is
  // missing.
  bool set_info(team_type in_team, scene_index in_scene_index, int in_set_index);
  // Redraws from the bound set; false without the store or the set.
  bool refresh();
  // Draws that set's form; false without a set or a picture.
  bool refresh(const berserker_equip_info* in_set);
  // The picture's tap: the player's strip opens the hero manage popup on the berserker tab.
  void onClick();
  // A form changed: the player's strip redraws for its own set (or a change of every scene).
  void onRefresh(scene_index in_scene_index, int in_set_index);

  void set_pic(ns_pic::pic_berserker* in_pic) { pic_ = in_pic; }
  ns_pic::pic_berserker* pic() const { return pic_.get(); }
  team_type team() const { return team_; }
  scene_index scene_index_value() const { return scene_index_; }
  int set_index() const { return set_index_; }

 protected:
  void awake() override { add_event(); }

 private:
  engine::ref<ns_pic::pic_berserker> pic_;
  team_type team_ = team_type::NONE;
  scene_index scene_index_ = scene_index::NONE;
  int set_index_ = -1;
};

}  // namespace ns_berserker_equip
