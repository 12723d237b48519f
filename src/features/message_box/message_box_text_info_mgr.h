// ns_message_box::message_box_text_info_mgr: the cache of mail texts by text type, fetched from the
// server in the current language (the mailbox fills it when it comes). A language change empties
// it so texts are fetched again. Plain process-wide manager, main thread only.
#pragma once

#include <memory>
#include <string>

#include "src/framework/core/data_struct.h"

namespace ns_message_box {

class message_box_text_info_mgr {
 public:
  static constexpr const char* TAG = "ns_message_box.message_box_text_info_mgr";
  using table = data_struct<int, std::string>;

  static message_box_text_info_mgr& instance();

  // A new empty cache.
  void init() { items_ = std::make_unique<table>(); }
  // False for a negative type, an empty text, no cache or a type already cached.
  bool add_item(int in_type, const std::string& in_txt);
  // The cached text; "" for a negative type or one not cached.
  std::string get_text(int in_type) const;
  // Empties the cache; false when there is none.
  bool reset();
  int count() const { return items_ ? items_->count() : 0; }

 private:
  message_box_text_info_mgr() { init(); }

  std::unique_ptr<table> items_;
};

}  // namespace ns_message_box
