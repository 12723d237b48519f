#include "src/services/app/ui/widget/sort_abstract.h"

#include <string>

#include "src/services/game/sort_mgr.h"
#include "src/framework/core/util_mgr.h"

void sort_abstract::init() {
  util_mgr::instance().check_null(TAG, dropdown_.get(), "dropdown");
  init_sort_type_list();
  refresh_option();
  if (dropdown_) dropdown_->on_value_changed().add([this](int v) { onSelect(v); });
}

bool sort_abstract::init_sort_type_list_internal(sort_type in_type) {
  if (in_type == sort_type::NONE) return false;
  if (!sort_type_list_) sort_type_list_ = std::make_unique<std::vector<sort_type>>();
  sort_type_list_->push_back(in_type);
  return true;
}

bool sort_abstract::refresh_option() {
  if (!dropdown_ || !sort_type_list_) return false;
  dropdown_->clear_options();
  if (sort_type_list_->empty()) return false;
  std::vector<std::string> texts;
  for (sort_type t : *sort_type_list_) {
    if (t == sort_type::NONE) continue;
    texts.push_back(ns_sort::sort_mgr::instance().str_type(t));
  }
  dropdown_->add_options(texts);
  return true;
}

void sort_abstract::onClick() {
  if (dropdown_) dropdown_->show();
}

void sort_abstract::onSelect(int in_value) {
  const sort_type t = get_sort_type(in_value);
  if (t == sort_type::NONE) return;
  dispatch_refresh(t);
}

sort_abstract::sort_type sort_abstract::current_sort_type() const {
  if (!dropdown_) return sort_type::NONE;
  return get_sort_type(dropdown_->value());
}

void sort_abstract::set_current_sort_type(sort_type in_type) {
  const int index = get_list_index(in_type);
  if (index < 0 || !dropdown_) return;
  dropdown_->set_value_without_notify(index);
  dropdown_->refresh_shown_value();
}

sort_abstract::sort_type sort_abstract::get_sort_type(int in_list_index) const {
  if (!sort_type_list_ || in_list_index < 0 || in_list_index >= static_cast<int>(sort_type_list_->size())) {
    return sort_type::NONE;
  }
  return (*sort_type_list_)[static_cast<std::size_t>(in_list_index)];
}

int sort_abstract::get_list_index(sort_type in_type) const {
  if (!sort_type_list_) return -1;
  for (std::size_t i = 0; i < sort_type_list_->size(); ++i) {
    if ((*sort_type_list_)[i] == in_type) return static_cast<int>(i);
  }
  return -1;
}

bool sort_abstract::show() { return util_mgr::instance().set_visible_obj(this, true); }
bool sort_abstract::hide() { return util_mgr::instance().set_visible_obj(this, false); }
