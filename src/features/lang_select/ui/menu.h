// ns_lang_select::menu: the list of language buttons, made at creation from the button template,
// one per language from KR to JP in order; a copy that fails is skipped.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "src/features/lang_select/ui/item.h"
#include "src/framework/core/component_custom_callback.h"

namespace ns_lang_select {

class menu : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_lang_select.menu";

  void set_item_template(std::string in_path) { item_template_ = std::move(in_path); }
  // The buttons, made under the menu; false without the template.
  bool init_items();
  std::vector<item*> items() const;

 protected:
  // Made when the popup first runs a frame, once its template path is set.
  void start() override;

 private:
  std::string item_template_;
  std::vector<engine::ref<item>> items_;
};

}  // namespace ns_lang_select
