// ns_unit::unit_ui: a unit's figure in a menu (hero, soldier and armour pictures): its UI
// skeletal model plays the attack or skill animation once on a tap, and a colour written before
// the model exists is kept and applied when it arrives.
#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "src/app/model/model_rig_ui.h"
#include "src/app/widget/unit_figure.h"

namespace ns_unit {

class unit_ui : public engine::component, public ns_pic::unit_figure {
 public:
  static constexpr const char* TAG = "ns_unit.unit_ui";

  // False without a model.
  bool ani_attack() override { return play_once("attack"); }
  bool ani_skill() override { return play_once("skill"); }
  engine::color color() const { return color_; }
  void set_color(engine::color in_color) override {
    color_ = in_color;
    has_color_ = true;
    if (model_) model_->set_color(in_color);
  }
  engine::game_object* figure_obj() override { return &game_obj(); }

  ns_model::model_rig_ui* model() const { return model_.get(); }
  // The figure's model, once made; a colour written earlier is applied now.
  void set_model(std::shared_ptr<ns_model::model_rig_ui> in_model) {
    model_ = std::move(in_model);
    if (model_ && has_color_) model_->set_color(color_);
  }

 protected:
  void on_destroy() override {
    if (model_) model_->dispose();
  }

 private:
  bool play_once(const char* in_name) { return model_ && model_->play(in_name, false); }

  std::shared_ptr<ns_model::model_rig_ui> model_;
  engine::color color_{1, 1, 1, 1};
  bool has_color_ = false;
};

}  // namespace ns_unit
