// ns_tutorial::talk: a talk box of the tutorial screen: the speaker's name, the text and the
// speaker's portrait.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/render/sprites.h"
#include "src/framework/core/component_custom_callback.h"

namespace engine::ui {
class image;
class text;
}  // namespace engine::ui

namespace ns_tutorial {

class talk : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "tutorial.talk";

  struct widgets {
    engine::ui::text* txt_name = nullptr;
    engine::ui::text* txt_desc = nullptr;
    engine::ui::image* img_pic = nullptr;
  };
  void set_widgets(const widgets& in_widgets);

  bool set_info(const std::string& in_text, const std::string& in_name, const engine::sprites::sprite_ptr& in_picture,
                bool in_is_tip);
  bool set_desc(const std::string& in_text);
  bool set_name(const std::string& in_text);
  // False for a missing image or no picture (the old portrait stays); else the portrait at the
  // picture's own size.
  bool set_pic(const engine::sprites::sprite_ptr& in_picture);
  bool set_visible_tip(bool) { return true; }

  engine::ui::text* txt_name() const { return txt_name_.get(); }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }
  engine::ui::image* img_pic() const { return img_pic_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<engine::ui::image> img_pic_;
};

}  // namespace ns_tutorial
