// ns_shop::manage::mileage: the mileage tab of the shop: every table row of category MILEAGE
// bought with mileage points, its rewards drawn in the reward layer (or its picture for the
// star-stone row), its title and reward lines, its price and, for an armour row, the armour's
// info button. A row whose armour the player owns is left out. The wallet's refresh redraws the
// shown rows; an equipment change rebuilds a shown page and marks a hidden one for a rebuild.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "src/features/shop/shop_enum.h"
#include "src/features/shop/ui/manage/goods_row_item.h"
#include "src/features/shop/ui/manage/tab_page.h"

namespace ns_shop::manage::mileage {

using item_data = goods_row_data;

class item : public goods_row_item {
 public:
  static constexpr const char* TAG = "ns_shop.manage.mileage.item";

  bool init() override;
  // The row drawn from its table row; false without data, table row or rewards.
  bool refresh() override;
  // Ignored without data or while a list scrolls; else the click sound and, unless the row is
  // gone or its armour owned, the buy confirm.
  void onBuyClick();
  // Ignored as the buy; the click sound, then the overview of the row's equipment.
  void onInfoClick();
  bool show_buy_confirm();
};

class list : public goods_row_list<item> {
 public:
  static constexpr const char* TAG = "ns_shop.manage.mileage.list";

  // Recycles every row, then one per MILEAGE row of the table whose armour is not owned; false
  // before set-up.
  bool make_items();

  // Only the first picture is used (the star-stone row's).
  sprite_ptr get_sprite() const { return sprite_at(sprite_list, 0); }
};

class part_mileage : public goods_row_page<list> {
 public:
  static constexpr const char* TAG = "ns_shop.manage.mileage.part_mileage";
};

}  // namespace ns_shop::manage::mileage
