// ns_effect::floating_text<Derived>: what the floating battle texts (damage numbers, kill
// counters) share: the text set by their template, the completion event the list listens to,
// raised with the text itself, and their pool membership (any one of them serves, never destroyed
// by the pool; destroying one disposes it).
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/framework/core/event.h"
#include "src/framework/core/pool_item.h"

namespace ns_effect {

template <class Derived>
class floating_text : public engine::component, public ns_pool::pool_item {
 public:
  using delegate_complete = void(Derived* in_item);
  ns_custom::event<delegate_complete> event_complete;

  // Template reference.
  void set_txt(engine::ui::text* in_txt) { txt_ = in_txt; }
  engine::ui::text* txt() const { return txt_.get(); }

  bool dispatch_complete() { return event_complete.raise(static_cast<Derived*>(this)); }

  bool is_same_index(int in_index) const override {
    (void)in_index;
    return true;
  }
  engine::game_object* get_game_obj() override { return &this->game_obj(); }

 protected:
  floating_text() = default;

  void on_destroy() override { this->dispose(); }

  engine::ref<engine::ui::text> txt_;
};

}  // namespace ns_effect
