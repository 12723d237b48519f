// ns_shop::shop_listener: what the shop hears from the hub: after a language change the store
// products are made again. Subscribed by the registrar; lives for the process. Main thread only.
#pragma once

#include "src/framework/core/subscription.h"

namespace ns_shop {

class shop_listener final : public ns_custom::callback::ProcessListener<shop_listener> {
 public:
  static constexpr const char* TAG = "ns_shop.shop_listener";

  void onStrReset();

 private:
  friend class ProcessListener<shop_listener>;
  shop_listener() = default;
  void hook(bool in_add);
};

}  // namespace ns_shop
