// ListView::ListViewItemBase: the untyped side of a list row, which the pools hold. Destroying
// the row calls dispose, where rows release what they drew.
#pragma once

#include "engine/core/component.h"

namespace ListView {

class ListViewItemBase : public engine::component {
 public:
  static constexpr const char* TAG = "ListView.ListViewItemBase";

  virtual void dispose() {}
  // Whether the row shows a data item now (pooled rows show none).
  virtual bool has_data() const = 0;
  virtual void clear_data() = 0;

 protected:
  ListViewItemBase() = default;
  void on_destroy() override { dispose(); }
};

}  // namespace ListView
