// ns_shop::manage::pick::part_pick: the shop's gacha page. Until the gacha is built it shows the
// way to the tabs that sell today, so the shop button of the main screen, which opens this page,
// leads somewhere.
// least form: no gacha draws, keys or odds here (they come with the party and the gacha).
#pragma once

#include "src/features/shop/ui/manage/part_way_in.h"

namespace ns_shop::manage::pick {

class part_pick final : public part_way_in {
 public:
  static constexpr const char* TAG = "ns_shop.manage.pick.part_pick";

 protected:
  const char* text_key() const override { return "SHOP_PICK_LATER"; }
};

}  // namespace ns_shop::manage::pick
