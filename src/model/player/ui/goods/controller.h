// ns_goods::controller: the goods bar. It shows the counters of its default list (template data)
// and hides the rest; management screens may show others for the goods their tab spends. When it
// follows the game-wide goods-visibility event, the bar shows only while no scene change is under
// way, the chapter's vorun fight is not on, and the top popup allows it (or the request is forced).
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/ui/goods/goods_abstract.h"

namespace ns_goods {

class controller : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_goods.controller";
  using goods_type = goods_enum::goods_type;

  bool add_event() override;
  bool remove_event() override;

  // The bar's own object.
  void show();
  void hide();
  // Each counter visible exactly when its goods type is set and in the default list; false
  // without counters.
  bool reset();
  void hide_items();
  bool is_show_item(goods_type in_type) const;
  // Shows the first counter of the type, listed or not; false when there is none.
  bool show_item(goods_type in_type);
  // The first counter of the type; null for NONE or none.
  goods_abstract* get_item(goods_type in_type) const;
  void onGoodsVisible(bool in_is_visible, bool in_is_force);

  // Template data.
  void add_item(goods_abstract* in_item) { items_.emplace_back(in_item); }
  void set_show_list(std::vector<goods_type> in_list) { show_list_ = std::move(in_list); }
  void set_is_use_visible_event(bool in_value) { is_use_visible_event_ = in_value; }
  const std::vector<goods_type>& show_list() const { return show_list_; }

 protected:
  void awake() override;

 private:
  std::vector<engine::ref<goods_abstract>> items_;
  std::vector<goods_type> show_list_;
  bool is_use_visible_event_ = false;
};

}  // namespace ns_goods
