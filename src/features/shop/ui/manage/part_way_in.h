// ns_shop::manage::part_way_in: a shop page whose goods come later: a line that says so and a
// button for each tab that sells today, which switches the screen to it. The screen's template
// sets its buttons and the screen it switches.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/features/shop/ui/manage/shop_manage.h"
#include "src/framework/widget/part_abstract.h"

namespace ns_shop::manage {

class part_way_in : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_shop.manage.part_way_in";
  using type = shop_manage::type;

  void init() override {}
  // The line and the buttons' labels drawn; true.
  bool refresh(const obj_list& in_obj_list) override;
  // The screen switched to that tab, as a tap on its tab does; false without the screen.
  bool go_to(type in_type);

  void set_widgets(shop_manage* in_owner, engine::ui::text* in_txt) {
    owner_ = in_owner;
    txt_ = in_txt;
  }
  // A button that goes to that tab, labelled with that language key's text.
  void add_way(engine::ui::button* in_btn, type in_type, const char* in_label_key);
  engine::ui::text* txt() const { return txt_.get(); }
  // The tabs the buttons go to, in order.
  std::vector<type> ways() const;
  engine::ui::button* way_button(type in_type) const;

 protected:
  part_way_in() = default;
  // The language key of the page's line.
  virtual const char* text_key() const = 0;

 private:
  engine::ref<shop_manage> owner_;
  engine::ref<engine::ui::text> txt_;
  struct way {
    engine::ref<engine::ui::button> btn;
    type to;
    const char* label_key;
  };
  std::vector<way> ways_;
};

}  // namespace ns_shop::manage
