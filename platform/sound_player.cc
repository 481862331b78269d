#include "platform/sound_player.h"

#include <canberra.h>

namespace mindwick {

AlarmSound PlayAlarmSound(SoundPlayer* player, bool play_file, const std::string& sound_file) {
  if (play_file && !sound_file.empty()) {
    if (player->PlayFile(sound_file)) return AlarmSound::kFile;
    if (player->PlayEvent(kAlarmEventId)) return AlarmSound::kThemeAlarm;
    return AlarmSound::kNothing;
  }
  if (player->PlayEvent(kBellEventId)) return AlarmSound::kBell;
  return AlarmSound::kNothing;
}

CanberraSoundPlayer::~CanberraSoundPlayer() {
  if (context_ != nullptr) ca_context_destroy(context_);
}

bool CanberraSoundPlayer::EnsureContext() {
  if (context_ != nullptr) return true;
  if (ca_context_create(&context_) != CA_SUCCESS) {
    context_ = nullptr;
    return false;
  }
  ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Mindwick", CA_PROP_APPLICATION_ID,
                          "mindwick", nullptr);
  if (ca_context_open(context_) != CA_SUCCESS) {
    ca_context_destroy(context_);
    context_ = nullptr;  // no sound server now; the next alarm tries again
    return false;
  }
  return true;
}

bool CanberraSoundPlayer::PlayFile(const std::string& path) {
  if (!EnsureContext()) return false;
  // The path is handed over as a property value; libcanberra opens it as a
  // file name only, never as a command or a theme name.
  return ca_context_play(context_, next_id_++, CA_PROP_MEDIA_FILENAME, path.c_str(),
                         CA_PROP_EVENT_DESCRIPTION, "Mindwick reminder", nullptr) == CA_SUCCESS;
}

bool CanberraSoundPlayer::PlayEvent(const std::string& event_id) {
  if (!EnsureContext()) return false;
  return ca_context_play(context_, next_id_++, CA_PROP_EVENT_ID, event_id.c_str(),
                         CA_PROP_EVENT_DESCRIPTION, "Mindwick reminder", nullptr) == CA_SUCCESS;
}

}  // namespace mindwick
