// ns_profile::manage::list_item: the title and value labels of one row of the own profile's
// value pages.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class text;
}  // namespace engine::ui

namespace ns_profile::manage {

class list_item : public engine::component {
 public:
  static constexpr const char* TAG = "ns_profile.manage.list_item";

  void set_widgets(engine::ui::text* in_title, engine::ui::text* in_value) {
    txt_title_ = in_title;
    txt_value_ = in_value;
  }
  bool set_info(const std::string& in_title, const std::string& in_value);

  engine::ui::text* txt_title() const { return txt_title_.get(); }
  engine::ui::text* txt_value() const { return txt_value_.get(); }

 private:
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_value_;
};

}  // namespace ns_profile::manage
