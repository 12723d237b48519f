// ns_hero::manage::awakening::part_awakening: the AWAKENING tab of the hero manage popup: what
// awakening does and the hero level it needs, the hero's ATTACK and HP now and after the next
// awakening, the awakening button priced in hero stones (hidden with the stats after the last
// awakening) and the button to the awakening abilities. Redrawn on hero and goods changes while
// shown; stale while hidden. The awakening itself is hero_mgr's.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/services/app/ui/btn/btn_buy.h"
#include "src/framework/widget/part_abstract.h"
#include "src/model/battle/unit/hero_enum.h"
#include "src/features/hero/ui/awakening/stat_list.h"
#include "src/model/player/goods_enum.h"

namespace ns_hero::manage::awakening {

class part_awakening : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_hero.manage.awakening.part_awakening";

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  // The frame's [scene, set] are not used; false without the hero.
  bool refresh(const obj_list& in_obj_list) override;
  // The confirmation; confirming awakens the hero (hero_mgr::awakening).
  void onAwakeningClick();
  void onHeroRefresh(ns_unit::hero::hero_enum::index in_index);
  void onGoodsRefresh(ns_goods::goods_enum::goods_type in_type);

  // "HERO_AWAKENING_DESC", with the level requirement line while the hero is below it.
  static std::string str_desc(int in_lv, int in_awakening);

  void set_widgets(stat_list* in_stat_list, btn_buy* in_btn_awakening, engine::ui::text* in_txt_desc) {
    stat_list_ = in_stat_list;
    btn_awakening_ = in_btn_awakening;
    txt_desc_ = in_txt_desc;
  }
  stat_list* get_stat_list() const { return stat_list_.get(); }
  btn_buy* btn_awakening() const { return btn_awakening_.get(); }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }

 private:
  void redraw_or_stale();

  engine::ref<stat_list> stat_list_;
  engine::ref<btn_buy> btn_awakening_;
  engine::ref<engine::ui::text> txt_desc_;
};

}  // namespace ns_hero::manage::awakening
