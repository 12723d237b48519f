/*
 * Holds what one rig instance changes on top of the shared model data. The constructor works out
 * bone positions once and fills attachments_ with the set-up attachments. set_attachment and
 * set_skin then rewrite that list, which runs parallel to the data's slots, so one slot index
 * serves both.
 */
#include "engine/rig/rig_skeleton.h"

#include <algorithm>

namespace engine {

rig_skeleton::rig_skeleton(std::shared_ptr<const rig_data> data) : data_(std::move(data)) {
  if (!data_) data_ = rig_data::make_default("");
  const auto& bones = data_->bones();
  bones_.resize(bones.size());
  for (std::size_t i = 0; i < bones.size(); ++i) {
    bones_[i].data = &bones[i];
    bones_[i].position = vec2{bones[i].x, bones[i].y};
    // Parents come before their children, so the parent's sum is ready: a parent at (0, 0.5) and
    // an offset of (0.3, 0.5) give (0.3, 1).
    if (bones[i].parent >= 0) bones_[i].position += bones_[static_cast<std::size_t>(bones[i].parent)].position;
  }
  for (const auto& s : data_->slots()) attachments_.push_back(s.attachment);
}

const rig_bone* rig_skeleton::find_bone(std::string_view name) const {
  if (name.empty()) return nullptr;
  const int i = data_->find_bone(name);
  return i < 0 ? nullptr : &bones_[static_cast<std::size_t>(i)];
}

vec2 rig_skeleton::bone_position(const rig_bone& bone) const {
  return vec2{bone.position.x * scale_x_, bone.position.y * scale_y_};
}

bool rig_skeleton::set_attachment(std::string_view slot, std::string_view attachment) {
  const int i = data_->find_slot(slot);
  if (i < 0) return false;
  const auto& allowed = data_->slots()[static_cast<std::size_t>(i)].attachments;
  if (!attachment.empty() && std::find(allowed.begin(), allowed.end(), attachment) == allowed.end()) return false;
  attachments_[static_cast<std::size_t>(i)] = std::string(attachment);
  return true;
}

std::string rig_skeleton::attachment(std::string_view slot) const {
  const int i = data_->find_slot(slot);
  return i < 0 ? std::string() : attachments_[static_cast<std::size_t>(i)];
}

bool rig_skeleton::set_skin(std::string_view name) {
  const auto* table = data_->find_skin(name);
  if (!table) return false;
  const auto& slots = data_->slots();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const auto it = table->find(slots[i].name);
    // Every slot is rewritten, so attachments set one by one are lost; an empty name in the skin
    // empties its slot.
    attachments_[i] = it == table->end() ? slots[i].attachment : it->second;
  }
  skin_ = std::string(name);
  return true;
}

}  // namespace engine
