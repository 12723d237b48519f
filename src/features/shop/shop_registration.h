// shop_registration: what the shop folder adds to the game: the shop table "data/shop", the save
// kind SHOP (the purchase counts) with its part of the brief record (the rows bought), the shop
// as the listener of the goods' shortages, and the resets of the shop's record, its reset
// countdowns and the product catalogue.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class shop_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
