// loading_mgr: the facade every caller uses for the loading overlays. It forwards to the
// persistent loading canvas and answers false when the canvas is missing, so the game runs
// without loading screens then. Plain process-wide object without state.
#pragma once

class loading_mgr {
 public:
  static constexpr const char* TAG = "loading_mgr";

  static loading_mgr& instance();

  bool refresh_camera() const;
  bool show_loading(bool in_use_tween, float in_time) const;
  bool hide_loading(bool in_use_tween) const;
  bool show_indicator() const;
  bool hide_indicator() const;
  bool show_transition() const;
  bool hide_transition() const;
  bool show_transition_tween(float in_time) const;
  bool hide_transition_tween(float in_time) const;
  // -1 without canvas or image.
  float transition_time() const;
  bool is_transsition_visible() const;

 private:
  loading_mgr() = default;
};
