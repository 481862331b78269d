// Command ids that the scheduler posts to the tray window and that the tray
// menu issues. Constants only.
#ifndef MINDWICK_REMINDERS_COMMAND_IDS_H_
#define MINDWICK_REMINDERS_COMMAND_IDS_H_

namespace mindwick {

inline constexpr int ID_EXIT = 32772;
inline constexpr int ID_EDIT_REMINDERS = 32773;
inline constexpr int ID_ABOUT = 32774;
inline constexpr int ID_SCAN_TICK = 32775;
inline constexpr int ID_ALARM_DUE = 32776;
inline constexpr int ID_IMPORT = 32777;
inline constexpr int ID_EXPORT = 32778;
inline constexpr int ID_AWAY_SUMMARY = 32779;  // more missed alarms than popups allow
inline constexpr int WM_TRAYNOTIFY = 32769;

}  // namespace mindwick

#endif  // MINDWICK_REMINDERS_COMMAND_IDS_H_
