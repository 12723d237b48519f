// ns_chat::manage::normal::item: one message of the chat list: the sender's picture, the mark of
// the player's own messages, "{level} {name}\n{rank}", the text and the crown of a ranked sender.
// A tap opens the sender's card.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/features/chat/ui/manage/item_data.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/services/app/ui/pic/pic_hero.h"

namespace ns_chat::manage::normal {

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_chat.manage.normal.item";
  // Characters of the sender's name shown.
  static constexpr int NAME_LEN = 10;

  bool init() override;
  // False without a message.
  bool refresh() override;
  bool set_me(const std::string& in_uid);
  bool set_name(const chat_info& in_info);
  bool set_msg(const std::string& in_msg);
  bool set_crown(const std::string& in_uid);
  // Ignored without a message or while a list is being scrolled.
  void onClick();

  struct parts {
    ns_pic::pic_hero* pic = nullptr;
    engine::ui::image* img_crown = nullptr;
    engine::game_object* game_obj_me = nullptr;
    engine::ui::text* txt_name = nullptr;
    engine::ui::text* txt_msg = nullptr;
  };
  void set_widgets(const parts& in_w);
  engine::ui::text* txt_name() const { return txt_name_.get(); }
  engine::ui::text* txt_msg() const { return txt_msg_.get(); }
  engine::ui::image* img_crown() const { return img_crown_.get(); }
  engine::game_object* game_obj_me() const { return game_obj_me_.get(); }

  // The row's template.
  static void build(engine::game_object& in_root);

 private:
  engine::ref<ns_pic::pic_hero> pic_;
  engine::ref<engine::ui::image> img_crown_;
  engine::ref<engine::game_object> game_obj_me_;
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_msg_;
};

}  // namespace ns_chat::manage::normal
