/*
 * Builds a goods-priced row's reward text, sets the price on its button and opens the popup that
 * confirms the purchase. Nothing is bought when the popup opens: shop_mgr's buy runs only from the
 * popup's callback.
 */
#include "src/features/shop/ui/manage/row_buy.h"

#include "src/features/shop/ui/manage/product_desc.h"
#include "src/model/player/goods_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/ui/btn/btn_buy_abstract.h"
#include "src/services/game/lang_mgr.h"

namespace ns_shop::manage {

std::string str_row_desc(const shop_mgr::reward_list& in_rewards, bool in_note_armor) {
  std::string desc;
  add_reward_lines(desc, in_rewards, in_note_armor);
  return desc;
}

bool set_row_cost(btn_buy_abstract* in_btn, const shop_data& in_row) {
  return in_btn && in_btn->set_info(in_row.goods_type, in_row.cost, false);
}

bool show_row_buy_confirm(const shop_data* in_row, const std::string& in_name) {
  if (!in_row) return false;
  const lang_mgr& lang = lang_mgr::instance();
  const std::string cost = ns_goods::goods_mgr::instance().str_cost(in_row->goods_type, in_row->cost, nullptr, true);
  const std::string desc = lang_mgr::fill_placeholders(lang.get_text("BUY_CONFIRM2"), {in_name, cost});
  // The index is copied out so the callback holds a plain value; capturing in_row would leave it
  // with a pointer that may be gone when the player answers.
  const shop_enum::index index = in_row->index;
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text("BUY"), desc, [index](const obj_list&) { shop_mgr::instance().buy(index); }, {}, nullptr, {},
      lang.get_text("BUY"), true);
}

}  // namespace ns_shop::manage
