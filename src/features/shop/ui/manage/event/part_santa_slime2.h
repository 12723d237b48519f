// ns_shop::manage::santa_slime2: the shop's EVENT tab, the santa_slime2 event shop: its goldy
// blessing row and its star-stone row, bought with the event goods at their table prices whether
// or not the event runs (the goldy row only once stage 1-1-10 is cleared). Each row shows its
// picture (or its rewards in the reward layer without one), its title, its reward lines with the
// goldy bonus note and its limit line, and its price; the info button stays hidden. A shop or
// equipment refresh rebuilds a shown page and marks a hidden one for a rebuild at its next showing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/features/shop/shop_data.h"
#include "src/features/shop/shop_enum.h"
#include "src/features/shop/shop_mgr.h"
#include "src/features/shop/ui/manage/goods_row_item.h"
#include "src/features/shop/ui/manage/tab_page.h"

namespace ns_shop::manage::santa_slime2 {

// The stage the goldy row waits for (level 1, chapter 1) and the goldy bonus its note names.
constexpr int GOLDY_STAGE = 10;
constexpr float GOLDY_RATIO = 0.1f;

using item_data = goods_row_data;

// One "- {reward}" line per reward (an armour with its look-only note, the goldy blessing with its
// bonus), then a line break and the limit line.
std::string str_desc(const shop_data& in_row, const shop_mgr::reward_list& in_rewards);
// "- BUY_ENABLE(bought/limit)"; empty for a row without a limit.
std::string str_buy_count(const shop_data& in_row);

class item : public goods_row_item {
 public:
  static constexpr const char* TAG = "ns_shop.manage.santa_slime2.item";

  bool init() override;
  // The row drawn from its table row (a picture at its own size); false without data, table row
  // or rewards.
  bool refresh() override;
  // Ignored without data or while a list scrolls; else the click sound, then the stage notice on
  // the goldy row before 1-1-10, or the buy confirm unless the row is gone or its armour owned.
  void onBuyClick();
  // Ignored as the buy; the click sound only (no row of this shop has an armour).
  void onInfoClick();
  bool show_buy_confirm();
};

class list : public goods_row_list<item> {
 public:
  static constexpr const char* TAG = "ns_shop.manage.santa_slime2.list";

  // Recycles every row, then the goldy row (picture 1) and the star-stone row (picture 0); false
  // before set-up.
  bool make_items();

  // sprite_list: element 0 the star-stone picture, element 1 the goldy picture.
};

class part_santa_slime2 : public tab_page<list> {
 public:
  static constexpr const char* TAG = "ns_shop.manage.santa_slime2.part_santa_slime2";

  bool add_event() override;
  bool remove_event() override;
  // The first showing (and one after a mark) builds the list; later ones redraw its rows.
  bool refresh(const obj_list& in_obj_list) override;
  void onShopRefresh();
  void onEquipmentRefresh(int in_index);

 private:
  // Rebuilds a shown page at once; marks a hidden one for a rebuild at its next showing.
  void rebuild_or_mark();
};

}  // namespace ns_shop::manage::santa_slime2
