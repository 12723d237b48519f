// ns_unit::soldier::util_grow: grow-all: every soldier the player owns, in roster order, levels
// and awakens as far as its own cards reach (at most MAX_STEP steps each). Stateless rules of the
// soldier manager. Main thread only.
#pragma once

namespace ns_unit::soldier {

class util_grow {
 public:
  static constexpr const char* TAG = "ns_unit.soldier.util_grow";
  static constexpr int MAX_STEP = 1000;
  enum class result : int { OK = 0, FAIL_UNKNOWN = 1 };

  // False (with the generic error) for an empty roster; otherwise true once every soldier went as
  // far as it could, then one save, one refresh of every soldier, the sound and the notice.
  static bool do_grow_all();
  static bool set_fail(result in_result);
  // The generic error for every result.
  static bool show_fail_msg(result in_result);
};

}  // namespace ns_unit::soldier
