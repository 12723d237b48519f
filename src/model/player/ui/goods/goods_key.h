// ns_goods::goods_key: the key counter of the dungeon and raid screens: a key goods' picture and
// its held count, kept current through the wallet's goods_refresh (also while hidden).
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/model/player/goods_enum.h"

namespace ns_goods {

class goods_key : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_goods.goods_key";
  using goods_type = goods_enum::goods_type;

  bool add_event() override;
  bool remove_event() override;

  // Shows that key's picture and count; true.
  bool set_info(goods_type in_key_type);
  // The key's picture; the image hides when it has none.
  bool set_img();
  // The held count, comma-grouped.
  bool set_text();
  void onGoodsRefresh(goods_type in_type);

  goods_type key_type() const { return key_type_; }
  // Template references.
  void set_widgets(engine::ui::image* in_img, engine::ui::text* in_txt) {
    img_ = in_img;
    txt_ = in_txt;
  }
  engine::ui::image* img() const { return img_.get(); }
  engine::ui::text* txt() const { return txt_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<engine::ui::image> img_;
  engine::ref<engine::ui::text> txt_;
  goods_type key_type_ = goods_type::NONE;
};

}  // namespace ns_goods
