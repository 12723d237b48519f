// ns_option::option: the options popup OPTION, the player's settings inside the game scene: the
// client version and, for a guest, a red warning; the music and sound-effect volumes (a slider, a
// muted mark and a mute button each); the damage-number, effect and low-spec toggles; and the
// menu buttons (store review, support mail, community page, credits, coupon, language, account,
// resolution, save now, sleep mode, mailbox, notices). Every setting lives in game_info_mgr, which saves
// the GAME kind half a second after its last change and raises the refresh events the toggles
// redraw on. Opened with option::params (nothing to pass); a click on the dark layer or the back
// key closes it.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/popup.h"

namespace ns_option {

class option : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_option.option";
  // The volume the mute button gives back.
  static constexpr float VALUE_DEFAULT = 0.5f;

  struct params {};

  enum class volume : int { BGM = 0, EFFECT = 1 };
  enum class setting : int { DAMAGE = 0, EFFECT = 1, LOW_SPEC = 2 };

  option();

  bool set_info(const obj_list& in_obj_list) override;

  // A volume's value (clamped to 0..1) from its slider, then its title and muted mark.
  void onSliderValueChanged(volume in_volume, float in_value);
  // Mutes an audible volume, or gives a muted one VALUE_DEFAULT.
  void onVolumeBtnClick(volume in_volume);
  // Flips a setting; turning low-spec mode on also turns damage numbers and effects off.
  void onToggleClick(setting in_setting);

  void onReviewClick();
  void onMailClick();
  void onFacebookClick();
  void onDeveloperClick();
  void onCouponClick();
  void onLangSelectClick();
  void onAccountClick();
  void onResolutionClick();
  void onSaveClick();
  void onSleepModeClick();
  void onMessageBoxClick();
  // The server notices.
  void onNoticeClick();

  // What the popup shows, for the views that read it.
  struct volume_widgets {
    engine::ui::text* txt_title = nullptr;
    engine::ui::slider* slider = nullptr;
    engine::ui::image* img_off = nullptr;
  };
  struct toggle_widgets {
    engine::ui::text* txt = nullptr;
    engine::ui::image* img_off = nullptr;
  };
  struct widgets {
    engine::ui::text* txt_version = nullptr;
    engine::ui::text* txt_help = nullptr;
    volume_widgets bgm;
    volume_widgets effect;
    toggle_widgets damage;
    toggle_widgets effect_use;
    toggle_widgets low_spec;
    engine::game_object* mail_dot = nullptr;
  };
  void set_widgets(const widgets& in_widgets);
  const widgets& get_widgets() const { return widgets_; }

  static float current_value(volume in_volume);
  static bool is_on(setting in_setting);
  // "{title} <color=#FFFFFF>{per cent}</color>".
  static std::string str_volume_title(volume in_volume);

  // The popup's template (the registry row's path).
  static void build(engine::game_object& in_root);

 protected:
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  void refresh_volume(volume in_volume);
  void refresh_toggles();
  void refresh_mail_dot();
  void onSave(const obj_list&);
  void onSleepModeConfirm(const obj_list&);
  // The popup's input guard, then the click sound: false while it fades in or closes.
  bool click();

  widgets widgets_;
  engine::ref<engine::ui::text> txt_version_;
  engine::ref<engine::ui::text> txt_help_;
};

}  // namespace ns_option
