// ns_service_terms::item_abstract: one agreement item of the service terms popup: its title, a
// toggle that marks it agreed (starting not agreed) and a link to its document.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/framework/core/component_custom_callback.h"

namespace ns_service_terms {

class item_abstract : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_service_terms.item_abstract";

  virtual void onViewClick() = 0;
  virtual std::string str_title() const = 0;

  void onAgreeClick();
  bool is_agree() const { return is_agree_; }
  void set_is_agree(bool in_value);

  void set_widgets(engine::ui::text* in_title, engine::game_object* in_agreed) {
    txt_title_ = in_title;
    txt_agreed_ = in_agreed;
  }

 protected:
  void start() override;
  // Opens the address in the system's browser, with the click sound.
  static bool open(const char* in_url);

 private:
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::game_object> txt_agreed_;
  bool is_agree_ = false;
};

}  // namespace ns_service_terms
