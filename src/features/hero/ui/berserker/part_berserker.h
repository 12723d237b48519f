// ns_hero::manage::berserker::part_berserker: the BERSERKER page of the hero manage popup: the
// grid of every berserker form for the popup's scene set. Builds the grid at its first refresh;
// shown, it redraws on form and equip changes; hidden, it goes stale. The brief's closing clears
// the grid's selection.
#pragma once

#include "engine/core/ref.h"
#include "src/framework/widget/part_abstract.h"
#include "src/services/game/scene_enum.h"
#include "src/features/hero/ui/berserker/list.h"

namespace ns_hero::manage::berserker {

class part_berserker : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_hero.manage.berserker.part_berserker";
  using scene_index_t = ns_scene::scene_enum::index;

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  // [scene, set]; false with fewer than two. The first builds the grid, later ones redraw it.
  bool refresh(const obj_list& in_obj_list) override;
  bool make_list();
  bool refresh_list();
  bool unselect_item();

  void onBerserkerRefresh(item_data::berserker_index_t in_index);
  void onBerserkerEquipRefresh(scene_index_t in_scene_index, int in_set_index);
  void onBriefHide();

  void set_list(list* in_list) { list_ = in_list; }
  list* get_list() const { return list_.get(); }
  scene_index_t scene_index() const { return scene_index_; }
  int set_index() const { return set_index_; }

 private:
  void redraw_or_stale();

  engine::ref<list> list_;
  scene_index_t scene_index_ = scene_index_t::NONE;
  int set_index_ = -1;
};

}  // namespace ns_hero::manage::berserker
