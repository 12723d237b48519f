// ns_shop::manage::event::part_santa_slime2: the event shop's page. Until the event shops are
// built it shows the way to the tabs that sell today.
// least form: no event shop rows (they come with the seasonal events).
#pragma once

#include "src/features/shop/ui/manage/part_way_in.h"

namespace ns_shop::manage::event {

class part_santa_slime2 final : public part_way_in {
 public:
  static constexpr const char* TAG = "ns_shop.manage.event.part_santa_slime2";

 protected:
  const char* text_key() const override { return "SHOP_EVENT_LATER"; }
};

}  // namespace ns_shop::manage::event
