// select_abstract: base of the left/right selectors with a label (pages, chapters, seasons).
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

// Ties a labelled selector to the component's life: awake runs init and on_destroy runs dispose,
// so subclasses can override those two. init checks the label but doesn't look for it, so set_txt
// has to come first.
class select_abstract : public engine::component {
 public:
  static constexpr const char* TAG = "select_abstract";

  virtual void init();
  virtual void onLeft() = 0;
  virtual void onRight() = 0;
  virtual void dispose() {}

  std::string text() const { return txt_ ? txt_->get_text() : ""; }
  bool set_text(const std::string& in_str);
  void set_txt(engine::ui::text* in_txt) { txt_ = in_txt; }

 protected:
  select_abstract() = default;
  void awake() override { init(); }
  void on_destroy() override { dispose(); }

  engine::ref<engine::ui::text> txt_;
};
