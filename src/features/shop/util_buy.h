// ns_shop::util_buy: the shop's purchases, behind shop_mgr: what a shop-table row grants, buying a
// row with in-game goods, and the catalogue products (their grant and the way a tap on one is
// handed over). A purchase takes nothing unless it can grant everything: the limit, the rewards'
// owners and the price are checked first, the price is taken, the rewards granted all or nothing
// (the price given back should they still be refused), and only a granted purchase is counted.
// No state of its own; main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/features/shop/shop_data.h"
#include "src/features/shop/shop_enum.h"
#include "src/model/player/reward_data.h"

namespace ns_shop {

class util_buy {
 public:
  static constexpr const char* TAG = "ns_shop.util_buy";
  static constexpr const char* REASON_BUY = "shop_buy";
  using reward_list = std::vector<std::shared_ptr<ns_reward::reward_data>>;

  // What a row grants, by its shop index: empty for a null row and for an index without rewards.
  reward_list get_reward(const shop_data* in_data) const;
  // Buys one row: false for NONE or an index without a row; the notice "BUY_FAIL_COUNT" once the
  // limit is reached, the error notice for a row without rewards, "HAVE_ALREADY" for an armour
  // owned and "BUY_FAIL_REWARD" for rewards their owners would refuse now (nothing spent); the
  // price through the wallet (its shortage popup; a price of 0 or below or in a big-number
  // currency refused quietly). Then the grant, the count, an upload, the shop refresh and the
  // white notice "BUY_NOTICE_BRIEF" with the level-up sound.
  bool buy(shop_enum::index in_index) const;
  // The grant of a catalogue product, once its purchase is confirmed (here: the server's answer to
  // a free claim). A product the catalogue lacks is a server error ("buy_complete fail.
  // product_id {0}": the relogin popup), nothing granted. A period product grants nothing here
  // but asks the server for the period records again; any other grants its rewards and then its
  // further rewards, each on its own (a refused one does not stop the others). Then the product's
  // mileage, its purchase count, the success popup (for a product with a title), the level-up
  // sound, the shop refresh, the mailbox count asked again and an upload. True once granted.
  bool buy_complete(const std::string& in_product_id) const;
  // A tap on a catalogue product: false for an empty id or one the catalogue lacks; a free
  // product is claimed from the server (the claim's answer); a period product needs the contents
  // open (its notice otherwise); a product priced in real money shows "SHOP_NOT_AVAILABLE" and
  // grants nothing; any other is granted at once.
  bool claim_product(const std::string& in_product_id) const;
  // The rewards hold an armour the player already owns.
  bool has_armor(const reward_list& in_rewards) const;
};

}  // namespace ns_shop
