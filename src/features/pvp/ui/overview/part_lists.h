// The lobby's pages of server-held lists, each fetched the first time its tab opens in a showing
// and drawn when pvp_basic_mgr raises the matching event:
//   hof::part_hall_of_fame: the champions of past seasons (from period 99999, 20 at a time), rows
//     appended as they come;
//   battle_result::part_battle_result: the player's battles as attacker and as defender, one
//     request, the list rebuilt on each answer, with the player's win-loss line.
// Names from the server are shown escaped, never as rich text of their own.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/sprites.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/features/pvp/pvp_basic_mgr.h"
#include "src/framework/list_view/list_view_controller_ui_v.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/framework/widget/part_abstract.h"
#include "src/services/app/ui/pic/pic_hero.h"
#include "src/services/game/scene_enum.h"

namespace ns_pvp_basic::overview {

namespace hof {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  explicit item_data(hall_of_fame_data in_data) : data(std::move(in_data)) {}
  int period() const { return data.period; }
  hall_of_fame_data data;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_pvp_basic.overview.hof.item";
  struct widgets {
    engine::ui::text* txt_period = nullptr;
    engine::ui::text* txt_score = nullptr;
    engine::ui::text* txt_record = nullptr;
    engine::ui::text* txt_name = nullptr;
    ns_pic::pic_hero* pic_hero = nullptr;
    engine::ui::image* img_soldier[3] = {nullptr, nullptr, nullptr};
    engine::sprites::sprite_ptr sprite_slot_empty;
  };
  // False without data.
  bool refresh() override;
  void set_widgets(const widgets& in_w);
  engine::ui::text* txt_period() const { return txt_period_.get(); }
  engine::ui::text* txt_score() const { return txt_score_.get(); }
  engine::ui::text* txt_record() const { return txt_record_.get(); }
  engine::ui::text* txt_name() const { return txt_name_.get(); }

 private:
  engine::ref<engine::ui::text> txt_period_;
  engine::ref<engine::ui::text> txt_score_;
  engine::ref<engine::ui::text> txt_record_;
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<ns_pic::pic_hero> pic_hero_;
  engine::ref<engine::ui::image> img_soldier_[3];
  engine::sprites::sprite_ptr sprite_slot_empty_;
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_pvp_basic.overview.hof.list";
  // Appends the rows in order and redraws; false without the list set up.
  bool make_items(const pvp_basic_mgr::rows<hall_of_fame_data>& in_rows);
  // The period of the last row; -1 without rows.
  int last_period() const;
};

class part_hall_of_fame : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_pvp_basic.overview.hof.part_hall_of_fame";
  // The number the first request asks from: above every period.
  static constexpr int FIRST_PERIOD = 99999;

  void init() override {}
  // Only the first time in a showing: asks for the champions; false afterwards.
  bool refresh(const obj_list& in_obj_list) override;
  void set_list(list* in_list) { list_ = in_list; }
  list* get_list() const { return list_.get(); }

 protected:
  bool add_event() override;
  bool remove_event() override;

 private:
  void onHallOfFameRefresh(pvp_basic_mgr::rows<hall_of_fame_data> in_rows);
  engine::ref<list> list_;
};

}  // namespace hof

namespace battle_result {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  explicit item_data(battle_result_data in_data) : data(std::move(in_data)) {}
  battle_result_data data;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_pvp_basic.overview.battle_result.item";
  struct widgets {
    engine::ui::text* txt_result = nullptr;
    engine::ui::text* txt_score = nullptr;
    engine::ui::text* txt_attack_type = nullptr;
    engine::ui::text* txt_enemy = nullptr;
    engine::ui::text* txt_time = nullptr;
  };
  // False, the row untouched, without data, without the player's uid or when the player is on
  // neither side.
  bool refresh() override;
  void set_widgets(const widgets& in_w);
  engine::ui::text* txt_result() const { return txt_result_.get(); }
  engine::ui::text* txt_score() const { return txt_score_.get(); }
  engine::ui::text* txt_attack_type() const { return txt_attack_type_.get(); }
  engine::ui::text* txt_enemy() const { return txt_enemy_.get(); }
  engine::ui::text* txt_time() const { return txt_time_.get(); }

 private:
  engine::ref<engine::ui::text> txt_result_;
  engine::ref<engine::ui::text> txt_score_;
  engine::ref<engine::ui::text> txt_attack_type_;
  engine::ref<engine::ui::text> txt_enemy_;
  engine::ref<engine::ui::text> txt_time_;
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_pvp_basic.overview.battle_result.list";
  // Recycles every row, then one per record; false without the list set up.
  bool make_items(const pvp_basic_mgr::rows<battle_result_data>& in_rows);
};

class part_battle_result : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_pvp_basic.overview.battle_result.part_battle_result";

  void init() override;
  // The first time asks for the history; every time the record line. True.
  bool refresh(const obj_list& in_obj_list) override;
  bool set_record();
  void set_widgets(engine::ui::text* in_txt_title, engine::ui::text* in_txt_record, list* in_list);
  engine::ui::text* txt_title() const { return txt_title_.get(); }
  engine::ui::text* txt_record() const { return txt_record_.get(); }
  list* get_list() const { return list_.get(); }

 protected:
  bool add_event() override;
  bool remove_event() override;

 private:
  void onBattleResultRefresh(pvp_basic_mgr::rows<battle_result_data> in_rows);
  void onMyInfoRefresh(ns_scene::scene_enum::index) { set_record(); }
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_record_;
  engine::ref<list> list_;
};

}  // namespace battle_result

}  // namespace ns_pvp_basic::overview
