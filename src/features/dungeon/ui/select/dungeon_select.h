// ns_dungeon::select::dungeon_select: the popup DUNGEON_SELECT, the entry to every side mode, on
// three tabs ("item_dungeon", "item_pvp", "item_raid" under "contents" / "tab") with their pages
// ("part_dungeon", "part_pvp", "part_raid" under "contents"). Each page lists its modes as a row
// of cells (picture, name, what it pays, key counter), built on its first showing and refilled
// when shown again. A dungeon cell opens that dungeon's overview, the PvP cell the PvP lobby, the
// raid cell the raid lobby. Opened with select_params (the tab).
//
// The DUNGEON and PVP tabs carry red dots: a dungeon with a key the player can use now, a PvP
// fight the player can start.
#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/features/dungeon/dungeon_enum.h"
#include "src/features/dungeon/dungeon_popup_params.h"
#include "src/framework/list_view/list_view_controller_ui_h.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/framework/widget/alarm.h"
#include "src/framework/widget/part_abstract.h"
#include "src/framework/widget/part_base.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/ui/goods/goods_key.h"
#include "src/services/app/popup/popup.h"

namespace ns_dungeon::select {

// One mode of a page: the tab says which enum the index is of (dungeon_enum::index on DUNGEON,
// the PvP mode on PVP, the raid on RAID).
class item_data : public ListView::ListViewItemInspectorData {
 public:
  item_data(tab_type in_tab, int in_index) : tab(in_tab), index(in_index) {}
  tab_type tab = tab_type::DUNGEON;
  int index = -1;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_dungeon.select.item";

  struct widgets {
    engine::ui::image* img_pic = nullptr;
    engine::ui::text* txt_title = nullptr;
    engine::ui::text* txt_desc = nullptr;
    ns_goods::goods_key* key = nullptr;
  };

  // The mode's picture, name, line of what it pays and its key; false without data.
  bool refresh() override;
  // Only with data and while no list scrolls: a dungeon opens its overview, PvP and the raid
  // their lobbies.
  void onClick();

  void set_widgets(const widgets& in_w);
  engine::ui::text* txt_title() const { return txt_title_.get(); }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }
  ns_goods::goods_key* key() const { return key_.get(); }

 private:
  bool refresh_dungeon(dungeon_enum::index in_dungeon);
  bool refresh_pvp();
  bool refresh_raid();

  engine::ref<engine::ui::image> img_pic_;
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<ns_goods::goods_key> key_;
};

class list : public ListView::ListViewControllerUI_H<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_dungeon.select.list";

  // Recycles every cell, then one per mode of the tab whose scene the scene table holds: dwarf,
  // flame, vorun (never the gate); PvP basic; the nightcat raid. False before the list is set up.
  bool make_items(tab_type in_tab);
};

// A tab's page over its list.
class part_select : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_dungeon.select.part_select";

  void init() override {}
  // The first time builds the list, later refills its cells; the list ignored; false without the
  // list.
  bool refresh(const obj_list& in_obj_list) override;
  bool make_list();
  bool refresh_list();

  void set_widgets(tab_type in_tab, list* in_list) {
    tab_ = in_tab;
    list_ = in_list;
  }
  list* get_list() const { return list_.get(); }

 private:
  tab_type tab_ = tab_type::DUNGEON;
  engine::ref<list> list_;
  bool did_make_ = false;
};

class dungeon_select : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_dungeon.select.dungeon_select";
  using params = select_params;

  // The tab selected and its page drawn; false without the parameters.
  bool set_info(const obj_list& in_obj_list) override;
  void dispose() override;

  // A tab's tap: ignored while the popup fades; else the click sound and set_part.
  void onClickTab(tab_type in_type);
  // The tab selected and its page refreshed; false without the registry.
  bool set_part(tab_type in_type);
  part_base<tab_type>* part() const { return part_base_.get(); }

  // The cell template the lists instantiate.
  static constexpr const char* ITEM = "prefab/popup/dungeon/dungeon_select_item";
  static void build(engine::game_object& in_root);
  static void register_templates();

 protected:
  void init() override;

 private:
  bool init_tab();
  bool init_part();

  std::unique_ptr<part_base<tab_type>> part_base_;
};

// The DUNGEON tab's dot: the dwarf, flame or vorun dungeon is open and its key is held. Recounted
// on the quests' and the goods' refresh.
class tab_alarm_dungeon : public alarm {
 public:
  static constexpr const char* TAG = "ns_dungeon.select.tab_alarm_dungeon";
  int alarm_count() const override;
  bool add_event() override;
  bool remove_event() override;
  static bool is_enable_dungeon_dwarf();
  static bool is_enable_dungeon_flame();
  static bool is_enable_dungeon_vorun();

 private:
  void onQuestRefresh() { refresh(); }
  void onGoodsRefresh(ns_goods::goods_enum::goods_type) { refresh(); }
};

// The PVP tab's dot: a PvP fight can start now. Recounted on the goods' refresh.
class tab_alarm_pvp : public alarm {
 public:
  static constexpr const char* TAG = "ns_dungeon.select.tab_alarm_pvp";
  int alarm_count() const override;
  bool add_event() override;
  bool remove_event() override;

 private:
  void onGoodsRefresh(ns_goods::goods_enum::goods_type) { refresh(); }
};

}  // namespace ns_dungeon::select
