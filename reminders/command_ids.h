// Command ids that the scheduler thread posts to the tray window through its
// CommandSink. The tray menu's own ids live in app/tray_menu_ids.h and share
// the number space. Constants only.
#ifndef MINDWICK_REMINDERS_COMMAND_IDS_H_
#define MINDWICK_REMINDERS_COMMAND_IDS_H_

namespace mindwick {

inline constexpr int ID_SCAN_TICK = 32775;
inline constexpr int ID_ALARM_DUE = 32776;
inline constexpr int ID_AWAY_SUMMARY = 32779;  // more missed alarms than popups allow

}  // namespace mindwick

#endif  // MINDWICK_REMINDERS_COMMAND_IDS_H_
