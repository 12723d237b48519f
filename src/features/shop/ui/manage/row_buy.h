// The buying steps the shop's goods-priced rows share (the mileage and item tabs): the rows'
// description of their rewards, the price on their cost button and the confirm popup whose OK buys
// the row with goods. Stateless helpers.
#pragma once

#include <string>

#include "src/features/shop/shop_data.h"
#include "src/features/shop/shop_mgr.h"

class btn_buy_abstract;

namespace ns_shop::manage {

// One "- {reward with its amount}" line per reward; with in_note_armor an armour reward's line
// is followed by the look-only note. Empty for no rewards.
std::string str_row_desc(const shop_mgr::reward_list& in_rewards, bool in_note_armor);
// The row's price on the button, without what the player holds.
bool set_row_cost(btn_buy_abstract* in_btn, const shop_data& in_row);
// The common confirm popup "BUY_CONFIRM2" naming what is bought and its price; its OK buys the
// row. False for a null row.
bool show_row_buy_confirm(const shop_data* in_row, const std::string& in_name);

}  // namespace ns_shop::manage
