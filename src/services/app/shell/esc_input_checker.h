// ns_input_checker::esc_input_checker: the back-key stack. Screens push what they open and
// remove it when they close; each release of the back key (Escape) closes the top entry, or,
// with nothing open, hands the key to the scene through event_touch_back_btn. A server-exception
// popup, a story and a running tutorial take the key first. Each screen entry is closed through
// its owner (the party and skill deploy modes, the soldier overview and the two brief panels),
// whose handler its registration installed here; an entry without one is a programmer's mistake
// (an error line, and the key is not taken).
// Persistent scene component: the first keeps itself and survives scene loads, a later duplicate
// destroys its object. The scene manager empties the stack on every scene change.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/services/app/shell/back_key_handler.h"
#include "src/services/app/shell/esc_input_data.h"

namespace ns_input_checker {

class esc_input_checker : public engine::component {
 public:
  static constexpr const char* TAG = "ns_input_checker.esc_input_checker";

  // The live checker, or null.
  static esc_input_checker* instance() { return instance_.get(); }

  // Moves an equal entry to the top (or pushes a new one); false once destroyed.
  bool add_item(esc_input_enum::type in_type, int in_sub_index);
  // Removes the lowest equal entry; false when there is none.
  bool remove_item(esc_input_enum::type in_type, int in_sub_index);
  // The top entry, removed; empty when the stack is.
  std::optional<esc_input_data> pop_item();
  bool reset();
  void init();
  // One back-key press.
  bool check_cancel();

  const std::vector<esc_input_data>* items() const { return items_.get(); }

  // The owners' closes of the screen entries, by type (for the process: every checker uses
  // them). A later handler of a type replaces an earlier one; a POPUP handler is refused with an
  // error line (popups close through the popup manager).
  static void install_handlers(const std::vector<back_key_handler>& in_handlers);
  // Whether that screen entry type has the handler its owner registered.
  static bool has_handler(esc_input_enum::type in_type);

 protected:
  void awake() override;
  void update() override;
  void on_destroy() override;

 private:
  std::unique_ptr<std::vector<esc_input_data>> items_ = std::make_unique<std::vector<esc_input_data>>();
  static inline engine::ref<esc_input_checker> instance_;
  // Indexed by esc_input_enum::type; POPUP stays empty.
  static inline std::array<std::function<bool()>, esc_input_enum::COUNT> handlers_;
};

}  // namespace ns_input_checker
