// ns_chat::brief::chat_brief: the chat ticker on the game screens: the newest message of the
// public channel (the sender's picture, "{name}({rank})", the text and the crown), fed by the
// chat manager's polls; a tap opens the chat popup, its button switches the ticker off and on
// (the switch lives in chat_mgr for the process). A new message that shows asks for the next
// poll in 3 s; the same message again leaves it at 10 s.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/features/chat/chat_info.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/services/app/ui/pic/pic_hero.h"

namespace engine {
class game_object;
}

namespace ns_chat::brief {

class chat_brief : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_chat.brief.chat_brief";
  // Characters of the sender's name shown.
  static constexpr int NAME_LEN = 8;

  bool add_event() override;
  bool remove_event() override;

  // Forgets the message and empties the strip's parts (the strip keeps its visibility).
  bool reset();
  void onClick();
  void onStateClick();
  bool refresh_state();
  // False for null or while the ticker is off; else shows its parts.
  bool set_info(const chat_info_ptr& in_info);
  // The strip shown with the message; otherwise the message forgotten and the strip hidden.
  bool refresh(const chat_info_ptr& in_info);
  bool is_same_info(const chat_info* in_info) const { return chat_info_ && chat_info_->is_same(in_info); }
  bool show();
  bool hide();

  void onChatBriefRefresh(const chat_info_ptr& in_info);
  void onChatRankingRefresh();
  void onChatBlockRefresh();
  void onChatBriefVisible(bool in_is_visible);
  void onNetworkStateChange(bool) {}

  struct parts {
    engine::game_object* strip = nullptr;
    ns_pic::pic_hero* pic = nullptr;
    engine::ui::image* img_crown = nullptr;
    engine::game_object* game_obj_me = nullptr;
    engine::ui::text* txt_name = nullptr;
    engine::ui::text* txt_msg = nullptr;
    engine::ui::text* txt_hidden = nullptr;
    engine::ui::image* img_state = nullptr;
  };
  void set_widgets(const parts& in_w);
  const chat_info_ptr& shown() const { return chat_info_; }
  bool is_view() const { return is_view_; }
  engine::game_object* strip() const { return strip_.get(); }
  engine::ui::text* txt_name() const { return txt_name_.get(); }
  engine::ui::text* txt_msg() const { return txt_msg_.get(); }
  engine::ui::text* txt_hidden() const { return txt_hidden_.get(); }

  // The ticker as the HUD places it, under the parent at that position; null without a parent.
  static chat_brief* build(engine::game_object* in_parent, float in_x, float in_y);

 protected:
  void awake() override;

 private:
  bool set_name();
  bool set_crown();
  bool set_me();

  engine::ref<engine::game_object> strip_;
  engine::ref<ns_pic::pic_hero> pic_;
  engine::ref<engine::ui::image> img_crown_;
  engine::ref<engine::game_object> game_obj_me_;
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_msg_;
  engine::ref<engine::ui::text> txt_hidden_;
  engine::ref<engine::ui::image> img_state_;
  chat_info_ptr chat_info_;
  bool is_view_ = true;
};

}  // namespace ns_chat::brief
