/*
 * Writes the wallet's big-number amount straight into the text, with no animation; when either is
 * missing, the text keeps what it showed before.
 */
#include "src/model/player/ui/goods/goods_infinity.h"

#include "src/framework/core/util_mgr.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_goods {

bool goods_infinity::refresh() {
  engine::ui::text* text = txt_.get();
  const lib_infinity_number::infinity_number* value =
      ns_user::user_info_mgr::instance().get_goods_infinity(goods_type_);
  if (!text || !value) return false;
  return util_mgr::instance().set_text(text, value->ToString(), "");
}

}  // namespace ns_goods
