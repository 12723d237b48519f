// ns_tutorial::tutorial_gate: what the game-wide services ask the tutorial: whether one plays
// (the popups keep the currency bar hidden meanwhile), whether the step that hides the currency
// bar plays (the hub then forces it hidden), and, on the back key, to confirm skipping the one
// that plays. The tutorial registers the one gate (registrar::tutorial_gate) and the registrar
// installs it here. Asked before a gate is installed, get reports an error line each time and
// answers with a gate where nothing plays. Main thread only.
#pragma once

#include <vector>

namespace ns_tutorial {

class tutorial_gate {
 public:
  static constexpr const char* TAG = "ns_tutorial.tutorial_gate";

  virtual ~tutorial_gate() = default;

  // Any tutorial plays.
  virtual bool is_playing_any() const = 0;
  // The step that hides the currency bar plays.
  virtual bool is_playing_goods_hide() const = 0;
  // Asks whether to skip the tutorial that plays; true when the question took the back key.
  virtual bool skip_confirm() = 0;

  // The gate the services ask from now on: the one of in_gates (none leaves the gate as it was;
  // more than one is a programmer's mistake: an error line, and the last one counts).
  static void install(const std::vector<tutorial_gate*>& in_gates);
  // Whether a gate is installed (no report when none is).
  static bool is_installed();
  // The installed gate.
  static tutorial_gate& get();

 protected:
  tutorial_gate() = default;
};

}  // namespace ns_tutorial
