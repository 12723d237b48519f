// loading_obj_mgr: the persistent canvas holding the three loading overlays (panel, spinner,
// transition image). Persistent scene component (first keeps itself, a later duplicate destroys
// its object); its parts are wired by its builder. Every operation answers false when the part
// it needs is missing. Callers go through loading_mgr.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "src/services/app/loading/loading.h"
#include "src/services/app/loading/loading_indicator.h"
#include "src/services/app/loading/loading_transition.h"
#include "src/framework/core/component_custom_callback.h"

class loading_obj_mgr : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "loading_obj_mgr";

  static loading_obj_mgr* instance() { return instance_.get(); }

  struct parts {
    loading* panel = nullptr;
    loading_indicator* indicator = nullptr;
    loading_transition* transition = nullptr;
    engine::ui::canvas* canvas = nullptr;
    engine::ui::text* txt_debug = nullptr;
  };
  void set_parts(const parts& in_parts);

  bool add_event() override;
  bool remove_event() override;

  bool refresh_camera();
  // in_time not above 0 means the configured show duration.
  bool show_loading(bool in_use_tween, float in_time);
  bool hide_loading(bool in_use_tween);
  bool show_indicator();
  bool hide_indicator();
  bool show_transition();
  bool hide_transition();
  bool show_transition_tween(float in_time);
  bool hide_transition_tween(float in_time);
  // -1 without the transition image.
  float transition_time() const;
  bool is_transition_visible() const;
  void onDebug(const std::string& in_str);

  float show_loading_duration() const { return show_loading_duration_; }
  void set_show_loading_duration(float v) { show_loading_duration_ = v; }
  float hide_loading_duration() const { return hide_loading_duration_; }
  void set_hide_loading_duration(float v) { hide_loading_duration_ = v; }
  loading* panel() const { return loading_.get(); }
  loading_indicator* indicator() const { return indicator_.get(); }
  loading_transition* transition() const { return transition_.get(); }
  engine::ui::canvas* canvas() const { return canvas_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<loading> loading_;
  engine::ref<loading_indicator> indicator_;
  engine::ref<loading_transition> transition_;
  float show_loading_duration_ = 1.0f;
  float hide_loading_duration_ = 1.0f;
  engine::ref<engine::ui::canvas> canvas_;
  engine::ref<engine::ui::text> txt_debug_;

  static inline engine::ref<loading_obj_mgr> instance_;
};
