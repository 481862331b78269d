#include "reminders/settings.h"

#include <string>

#include "platform/profile_file.h"

namespace mindwick {

void LoadSettings(const std::string& ini_path, Settings* settings) {
  ProfileFile profile;
  profile.Load(ini_path);  // a missing or unreadable file leaves every default
  settings->BGColor = profile.GetInt("General", "BGColor", 65535);
  settings->SleepInterval = profile.GetInt("General", "SleepInterval", 30);
  settings->PlaySoundFile = profile.GetInt("General", "PlaySoundFile", 0);
  settings->Notify = profile.GetInt("General", "Notify", 1);
  settings->SnoozeSeconds = profile.GetInt("General", "SnoozeSeconds", 900);
  settings->ListWidth = profile.GetInt("General", "ListWidth", 0);
  settings->ListHeight = profile.GetInt("General", "ListHeight", 0);
  settings->SoundFile = profile.GetString("GENERAL", "SoundFile", "", kMaxSettingPath);
  settings->HelpFile = profile.GetString("GENERAL", "HelpFile", "", kMaxSettingPath);
  settings->Language = profile.GetString("General", "Language", "", kMaxSettingPath);
}

bool SaveSettings(const std::string& ini_path, const Settings& settings) {
  ProfileFile profile;
  // A file that exists but cannot be read is not replaced: writing only our
  // four keys would lose everything else in it.
  if (profile.Load(ini_path) == ProfileFile::LoadResult::kError) return false;
  bool ok = profile.Set("General", "BGColor", std::to_string(settings.BGColor.load()));
  ok = profile.Set("General", "SleepInterval", std::to_string(settings.SleepInterval.load())) && ok;
  ok = profile.Set("General", "PlaySoundFile", std::to_string(settings.PlaySoundFile.load())) && ok;
  ok = profile.Set("General", "Notify", std::to_string(settings.Notify.load())) && ok;
  ok = profile.Set("General", "SnoozeSeconds", std::to_string(settings.SnoozeSeconds.load())) && ok;
  // The list's size only once it was changed, so an untouched file keeps
  // its keys as they were.
  if (settings.ListWidth.load() > 0 && settings.ListHeight.load() > 0) {
    ok = profile.Set("General", "ListWidth", std::to_string(settings.ListWidth.load())) && ok;
    ok = profile.Set("General", "ListHeight", std::to_string(settings.ListHeight.load())) && ok;
  }
  // A path with a line break cannot be stored; the file keeps its old value.
  ok = profile.Set("General", "SoundFile", settings.SoundFile) && ok;
  return profile.Save(ini_path) && ok;
}

int EffectiveSleepSeconds(int32_t stored) {
  if (stored < 0) return 0;
  if (stored > kMaxSleepSeconds) return kMaxSleepSeconds;
  return stored;
}

}  // namespace mindwick
