/*
 * Binds buttons to tabs and keeps each pair with its label key in one list, which the redraw and
 * the lookups read. A tap runs through go_to to the owning screen's own tab handler. Buttons get
 * their text only in refresh, so one added later stays unlabelled until the next refresh.
 */
#include "src/features/shop/ui/manage/part_way_in.h"

#include "src/framework/core/util_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/game/lang_mgr.h"

namespace ns_shop::manage {

bool part_way_in::refresh(const obj_list&) {
  const lang_mgr& lang = lang_mgr::instance();
  util_mgr::instance().set_text(txt_.get(), lang.get_text(text_key()), "");
  for (const way& w : ways_) popup_template_kit::set_label(w.btn.get(), lang.get_text(w.label_key));
  did_refresh_ = true;
  is_first_refresh_ = false;
  return true;
}

bool part_way_in::go_to(type in_type) {
  shop_manage* owner = owner_.get();
  if (!owner) return false;
  owner->onClickTab(in_type);
  return true;
}

// The label key is kept as a bare pointer, so its string must outlive the page, as a literal does.
void part_way_in::add_way(engine::ui::button* in_btn, type in_type, const char* in_label_key) {
  if (!in_btn) return;
  engine::ref<part_way_in> self(this);
  in_btn->on_click().add([self, in_type] {
    if (self) self->go_to(in_type);
  });
  ways_.push_back({in_btn, in_type, in_label_key});
}

std::vector<part_way_in::type> part_way_in::ways() const {
  std::vector<type> out;
  for (const way& w : ways_) out.push_back(w.to);
  return out;
}

engine::ui::button* part_way_in::way_button(type in_type) const {
  for (const way& w : ways_) {
    if (w.to == in_type) return w.btn.get();
  }
  return nullptr;
}

}  // namespace ns_shop::manage
