// The command ids of the tray menu's entries, which the tray window also
// takes through OnCommand and its CommandSink (a double click and
// `mindwick --edit` post ID_EDIT_REMINDERS). They share one number space
// with the scheduler's ids in reminders/command_ids.h, so no two ids are
// equal. Constants only.
#ifndef MINDWICK_APP_TRAY_MENU_IDS_H_
#define MINDWICK_APP_TRAY_MENU_IDS_H_

namespace mindwick {

inline constexpr int ID_EXIT = 32772;
inline constexpr int ID_EDIT_REMINDERS = 32773;
inline constexpr int ID_ABOUT = 32774;
inline constexpr int ID_IMPORT = 32777;
inline constexpr int ID_EXPORT = 32778;
// Shown only while a calendar server account is set; `mindwick --sync`
// reaches the same sync through the edit socket.
inline constexpr int ID_SYNC_NOW = 32780;

}  // namespace mindwick

#endif  // MINDWICK_APP_TRAY_MENU_IDS_H_
