// ns_sleep_mode::sleep_mode_slider: the slider that wakes the battle from sleep mode. Released
// short of its end (and whenever it is enabled) it springs back to 0.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_up_handler.h"
#include "engine/ui/slider.h"

namespace ns_sleep_mode {

class sleep_mode_slider : public engine::component, public engine::ui::pointer_up_handler {
 public:
  static constexpr const char* TAG = "ns_sleep_mode.sleep_mode_slider";

  void on_pointer_up(engine::ui::pointer_event_data& e) override;
  // Value 0; false without a slider.
  bool reset();

  void set_slider(engine::ui::slider* in_slider) { slider_ = in_slider; }
  engine::ui::slider* slider() const { return slider_.get(); }

 protected:
  void awake() override;
  void on_enable() override { reset(); }

 private:
  engine::ref<engine::ui::slider> slider_;
};

}  // namespace ns_sleep_mode
