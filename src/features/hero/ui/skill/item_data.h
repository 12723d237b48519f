// ns_hero::manage::skill::item_data: one row of the skill tab's tree grid: the tree order (tier)
// it shows, the scene and set whose slots it reads, and the filter that dims the other kinds.
#pragma once

#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/services/game/scene_enum.h"

namespace ns_hero::manage::skill {

// The filter tabs of the skill tab.
enum class visible_type : int { ALL = 0, ACTIVE = 1, PASSIVE = 2, BERSERKER = 3 };

class item_data : public ListView::ListViewItemInspectorData {
 public:
  static constexpr const char* TAG = "ns_hero.manage.skill.item_data";
  using scene_index_t = ns_scene::scene_enum::index;

  item_data(int in_order, scene_index_t in_scene_index, int in_set_index)
      : order_(in_order), scene_index_(in_scene_index), set_index_(in_set_index) {}

  int order() const { return order_; }
  scene_index_t scene_index() const { return scene_index_; }
  int set_index() const { return set_index_; }
  skill::visible_type visible_type() const { return visible_type_; }
  void set_visible_type(skill::visible_type in_value) { visible_type_ = in_value; }

 private:
  int order_ = -1;
  scene_index_t scene_index_ = scene_index_t::NONE;
  int set_index_ = -1;
  skill::visible_type visible_type_ = skill::visible_type::ALL;
};

}  // namespace ns_hero::manage::skill
