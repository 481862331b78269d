#include "reminders/settings.h"

#include <string>

#include "platform/profile_file.h"

namespace mindwick {
namespace {

// "HH:MM" on the 24-hour clock; anything else keeps the default.
int32_t ParseClock(const std::string& text) {
  if (text.size() != 5 || text[2] != ':') return kDefaultAllDayMinutes;
  for (const int i : {0, 1, 3, 4}) {
    if (text[static_cast<size_t>(i)] < '0' || text[static_cast<size_t>(i)] > '9') {
      return kDefaultAllDayMinutes;
    }
  }
  const int hour = (text[0] - '0') * 10 + (text[1] - '0');
  const int minute = (text[3] - '0') * 10 + (text[4] - '0');
  if (hour > 23 || minute > 59) return kDefaultAllDayMinutes;
  return hour * 60 + minute;
}

std::string ClockText(int32_t minutes) {
  const char text[] = {
      static_cast<char>('0' + minutes / 600),     static_cast<char>('0' + minutes / 60 % 10), ':',
      static_cast<char>('0' + minutes % 60 / 10), static_cast<char>('0' + minutes % 10),      '\0'};
  return text;
}

}  // namespace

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
  settings->AllDayMinutes =
      ParseClock(profile.GetString("General", "AllDayTime", "09:00", kMaxSettingPath));
  settings->SyncUrl = profile.GetString("General", "SyncUrl", "", kMaxSettingText);
  settings->SyncUser = profile.GetString("General", "SyncUser", "", kMaxSettingText);
  settings->SyncCalendar = profile.GetString("General", "SyncCalendar", "", kMaxSettingText);
  settings->SyncPasswordFile =
      profile.GetString("General", "SyncPasswordFile", "", kMaxSettingText);
  const int32_t minutes = profile.GetInt("General", "SyncMinutes", kDefaultSyncMinutes);
  settings->SyncMinutes = minutes < kMinSyncMinutes ? kMinSyncMinutes : minutes;
  settings->SyncAllowHttp = profile.GetInt("General", "SyncAllowHttp", 0) != 0 ? 1 : 0;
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
  const int32_t all_day = settings.AllDayMinutes.load();
  if (all_day >= 0 && all_day < 24 * 60 &&
      (all_day != kDefaultAllDayMinutes ||
       !profile.GetString("General", "AllDayTime", "", 8).empty())) {
    ok = profile.Set("General", "AllDayTime", ClockText(all_day)) && ok;
  }
  // The account's keys once one was ever set, so a file without an account
  // keeps its form; a removed account leaves SyncUrl empty.
  if (!settings.SyncUrl.empty() || !profile.GetString("General", "SyncUrl", "", 8).empty()) {
    ok = profile.Set("General", "SyncUrl", settings.SyncUrl) && ok;
    ok = profile.Set("General", "SyncUser", settings.SyncUser) && ok;
    ok = profile.Set("General", "SyncCalendar", settings.SyncCalendar) && ok;
    ok = profile.Set("General", "SyncPasswordFile", settings.SyncPasswordFile) && ok;
    ok = profile.Set("General", "SyncMinutes", std::to_string(settings.SyncMinutes.load())) && ok;
    ok = profile.Set("General", "SyncAllowHttp", std::to_string(settings.SyncAllowHttp.load())) &&
         ok;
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
