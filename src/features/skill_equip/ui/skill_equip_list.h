// ns_skill_equip::skill_equip_list: the strip of a set's skill pictures on the dungeon and PvP
// deck panels: slot k of the set is drawn by picture (slot count - 1 - k), so slot 0 is the last
// one. The player's strip redraws when its set changes and opens the hero manage popup on its
// skill tab when tapped; an opponent's strip only shows.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "src/services/app/ui/pic/pic_skill.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/services/game/scene_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_skill_equip {

class skill_equip_list : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_skill_equip.skill_equip_list";
  // The hero manage popup's skill tab.
  static constexpr int HERO_MANAGE_SKILL_TAB = 3;
  using team_type = ns_team::team_enum::team_type;
  using scene_index = ns_scene::scene_enum::index;

  bool add_event() override;
  bool remove_event() override;

  // Which set of whose store the strip shows, then drawn; false when nothing could be drawn.
  bool set_info(team_type in_team, scene_index in_scene_index, int in_set_index);
  // Draws the set's slots (a negative set: the current one); false without the store, the set or
  // its slots.
  bool refresh();
  // The picture at a position of the strip; null outside it.
  ns_pic::pic_skill* get_item(int in_index) const;
  // The strip's button: the player's strip opens the hero manage popup on its skill tab.
  void onClick();
  // A slot changed: the player's strip redraws for its own set (or a change of every scene).
  void onRefresh(scene_index in_scene_index, int in_set_index, int in_slot);

  // Template references: the pictures in strip order.
  void set_items(const std::vector<ns_pic::pic_skill*>& in_items);
  team_type team() const { return team_; }
  scene_index scene_index_value() const { return scene_index_; }
  int set_index() const { return set_index_; }

 protected:
  void awake() override { add_event(); }

 private:
  std::vector<engine::ref<ns_pic::pic_skill>> items_;
  team_type team_ = team_type::NONE;
  scene_index scene_index_ = scene_index::NONE;
  int set_index_ = -1;
};

}  // namespace ns_skill_equip
