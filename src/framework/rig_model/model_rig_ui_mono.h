// ns_model::model_rig_ui_mono: base of the screen components that own a UI skeletal model
// (hero pictures, result screens). One frame after it is first enabled it binds a model_rig_ui
// to the rig graphic set in its template and runs init, add_event and refresh — unless init ran
// meanwhile (a screen that plays at once calls init itself). Subclasses that override on_enable
// call this one.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "src/framework/rig_model/model_rig_ui.h"
#include "src/framework/core/component_custom_callback.h"

namespace ns_model {

class model_rig_ui_mono : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_model.model_rig_ui_mono";

  // The rig graphic (set by the template).
  void set_skeleton_graphic(engine::rig_graphic* in_graphic) { skeleton_graphic_ = in_graphic; }
  const std::shared_ptr<model_rig_ui>& model() const { return model_; }
  bool did_init() const { return did_init_; }

  // False when init already ran; otherwise starts the one-frame start-up and answers true.
  bool check_init();
  // init_model, then marks the component initialised.
  virtual void init();
  // A new model bound to the graphic; false without one.
  virtual bool init_model();
  virtual void refresh() = 0;

  bool play_ani(std::string_view in_ani, bool in_is_loop);
  // Clears the model's tracks and forgets its entry; false without model or state.
  bool stop_ani();

  engine::rig_graphic* graphic() const { return skeleton_graphic_.get(); }
  engine::rig_skeleton* skeleton() const;
  virtual std::string current_ani_name() const { return model_ ? model_->current_ani_name() : std::string(); }

 protected:
  model_rig_ui_mono() = default;
  void on_enable() override;

 private:
  engine::routine start_up();

  engine::ref<engine::rig_graphic> skeleton_graphic_;
  std::shared_ptr<model_rig_ui> model_;
  bool did_init_ = false;
};

}  // namespace ns_model
