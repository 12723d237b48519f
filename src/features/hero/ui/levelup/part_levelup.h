// ns_hero::manage::levelup::part_levelup: the LEVELUP tab of the hero manage popup: the list of the
// four stat level-up lines. Builds its rows at the first refresh and redraws them on every hero
// or goods change while shown; a change while hidden leaves it stale for its next refresh.
#pragma once

#include "engine/core/ref.h"
#include "src/framework/widget/part_abstract.h"
#include "src/model/battle/unit/hero_enum.h"
#include "src/features/hero/ui/levelup/list.h"
#include "src/model/player/goods_enum.h"

namespace ns_hero::manage::levelup {

class part_levelup : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_hero.manage.levelup.part_levelup";

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  // The frame's [scene, set] are not used; true.
  bool refresh(const obj_list& in_obj_list) override;

  void onHeroRefresh(ns_unit::hero::hero_enum::index in_index);
  void onGoodsRefresh(ns_goods::goods_enum::goods_type in_type);

  void set_list(list* in_list) { list_ = in_list; }
  list* get_list() const { return list_.get(); }

 private:
  // Shown: the live rows redraw; hidden: the page goes stale.
  void redraw_or_stale();

  engine::ref<list> list_;
};

}  // namespace ns_hero::manage::levelup
