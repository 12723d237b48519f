// ns_grow_pass::grow_pass_mgr: the growth passes' rules and the way into their screen: the steps
// of the table, whether a reward can be taken, whether a track's pass is owned, the takes (through
// util_take) and the refresh event (a track, NONE for every track) raised one frame after a claim,
// which the pass screen and the menu's red dot listen to. Plain process-wide manager, main thread
// only.
#pragma once

#include <memory>
#include <string>

#include "src/features/grow_pass/grow_pass_data.h"
#include "src/features/grow_pass/grow_pass_enum.h"
#include "src/features/grow_pass/util_take.h"
#include "src/framework/core/event.h"

namespace ns_grow_pass {

class grow_pass_mgr {
 public:
  static constexpr const char* TAG = "ns_grow_pass.grow_pass_mgr";
  static constexpr int TYPE_COUNT = 15;

  static grow_pass_mgr& instance();

  // A fresh take utility.
  void init() { util_take_ = std::make_unique<util_take>(); }

  // The step at a table key; null when absent or before the table loads.
  std::shared_ptr<grow_pass_data> get_data(int in_index) const;
  // Opens GROW_PASS_MANAGE.
  bool show_manage() const;
  // "GROW_PASS_NAME" with the track's number; empty for a type below 1.
  static std::string str_type(grow_pass_enum::type in_type);
  static std::string str_type(int in_type) { return str_type(static_cast<grow_pass_enum::type>(in_type)); }

  // The reward is not yet claimed and the hero has reached the step's level (owning the pass is
  // not part of it); false for a null step and without the hero.
  bool is_take_enable(const grow_pass_data* in_step, bool in_is_premium) const;
  // The track's pass product was bought; false for a track without a product.
  bool have_pass(grow_pass_enum::type in_type) const;
  // The track a screen opens on: the track of the first step (in file order) that is ready or not
  // yet reached; TYPE_1 without steps, TYPE_15 when every step is reached and claimed.
  grow_pass_enum::type find_default_type() const;

  bool take(const grow_pass_data* in_step, bool in_is_premium) const {
    return util_take_ && util_take_->take(in_step, in_is_premium);
  }
  bool take_all(grow_pass_enum::type in_type) const { return util_take_ && util_take_->take_all(in_type); }

  ns_custom::event<void(grow_pass_enum::type)> event_refresh;
  // Raises event_refresh with the track one frame later (a newer request replaces a pending one);
  // false when nobody listens.
  bool dispatch_refresh(grow_pass_enum::type in_type) const;

 private:
  grow_pass_mgr() { init(); }

  std::unique_ptr<util_take> util_take_;
};

}  // namespace ns_grow_pass
