// Settings: the user settings held in memory for the whole run, loaded
// from mindwick.ini at start and written back at the end. The options dialog
// writes them on the UI thread while the scheduler reads SleepInterval, so
// the integers are atomics; the strings are touched by the UI thread alone.
#ifndef MINDWICK_REMINDERS_SETTINGS_H_
#define MINDWICK_REMINDERS_SETTINGS_H_

#include <atomic>
#include <cstdint>
#include <string>

namespace mindwick {

inline constexpr int kMaxSettingPath = 127;  // SoundFile, HelpFile
// When a whole-day reminder fires unless the settings say otherwise: 09:00,
// in minutes after midnight. The one default for the program, the table
// tool and the tests.
inline constexpr int32_t kDefaultAllDayMinutes = 9 * 60;
// Minutes between two syncs with the calendar server unless the settings
// say otherwise, and the fewest they may say.
inline constexpr int32_t kDefaultSyncMinutes = 15;
inline constexpr int32_t kMinSyncMinutes = 1;
inline constexpr int kMaxSettingText = 1023;  // SyncUrl, SyncUser, SyncCalendar, SyncPasswordFile

struct Settings {
  std::atomic<int32_t> BGColor{65535};  // red in the low byte, green, then blue
  std::atomic<int32_t> SleepInterval{30};
  std::atomic<int32_t> PlaySoundFile{0};
  std::atomic<int32_t> Notify{1};           // also send alarms to the desktop's notifications
  std::atomic<int32_t> SnoozeSeconds{900};  // the notification's Snooze: the last choice made
  // The reminder list's size in pixels; 0 until the user resized it.
  std::atomic<int32_t> ListWidth{0};
  std::atomic<int32_t> ListHeight{0};
  // When a whole-day reminder fires: minutes after midnight ("AllDayTime",
  // stored as HH:MM, 09:00 unless set).
  std::atomic<int32_t> AllDayMinutes{kDefaultAllDayMinutes};
  // The calendar server account ("SyncUrl" empty: none). The password is
  // never here: it lives in the desktop's secret store, or in the file
  // "SyncPasswordFile" names when the user chose one (sync/password_store.h).
  std::atomic<int32_t> SyncMinutes{kDefaultSyncMinutes};  // between two syncs
  std::atomic<int32_t> SyncAllowHttp{0};                  // the password over plain http
  std::string SyncUrl;
  std::string SyncUser;
  std::string SyncCalendar;  // empty: "Mindwick"
  std::string SyncPasswordFile;
  std::string SoundFile;
  std::string HelpFile;
  // The language of the texts ("de", "fr_FR", ...); empty follows the
  // desktop's locale. Read only: the file keeps what the user wrote.
  std::string Language;
};

// Reads the settings file; a missing file or key gives the default.
// SoundFile and HelpFile are cut to kMaxSettingPath characters.
void LoadSettings(const std::string& ini_path, Settings* settings);
// Writes BGColor, SleepInterval, PlaySoundFile, SoundFile, Notify,
// SnoozeSeconds, ListWidth, ListHeight, AllDayTime and the account's keys
// (once an account was ever set) under "General",
// replacing the file atomically. Returns false when the file could not be written.
bool SaveSettings(const std::string& ini_path, const Settings& settings);

// Seconds the scheduler sleeps for a stored SleepInterval. A negative value
// (possible only by hand) counts as 0, so passes come about every two
// seconds; a value whose milliseconds do not fit an int counts as the
// largest that does (about 24.8 days).
inline constexpr int kMaxSleepSeconds = 2147483;
int EffectiveSleepSeconds(int32_t stored);

}  // namespace mindwick

#endif  // MINDWICK_REMINDERS_SETTINGS_H_
