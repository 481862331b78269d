// DesktopNotifier: hands each alarm to the desktop's notification service
// (org.freedesktop.Notifications on the session bus) beside its popup, and
// ties the two together: closing the popup closes the notification, and the
// notification's "Dismiss" (or closing it by hand) closes the popup, its
// "Snooze" snoozes the popup's alarm, and a click on it brings the popup to
// the front with the keyboard focus. The "While you were away" summary of
// missed alarms gets one notification listing them, tied to its window the
// same way, with "Dismiss" only: its alarms are answered together, and a
// snooze of them all would bring back a second summary of alarms already
// seen.
//
// Every call is asynchronous: with no session bus, no server, or a server
// that never answers, the popup goes on alone and nothing waits. When the
// Notify setting is 0 nothing is sent. The server's capabilities are asked
// once, so actions go only to a server that understands them, and the text
// is escaped for markup unless the server is known to show plain text.
// UI thread only.
#ifndef MINDWICK_APP_DESKTOP_NOTIFIER_H_
#define MINDWICK_APP_DESKTOP_NOTIFIER_H_

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

#include "reminders/reminder_scan.h"
#include "reminders/settings.h"

class QDBusPendingCallWatcher;

namespace mindwick {

class AlarmPopup;
class AwayWindow;

inline constexpr char kNotifyService[] = "org.freedesktop.Notifications";
inline constexpr char kNotifyPath[] = "/org/freedesktop/Notifications";
inline constexpr char kSnoozeAction[] = "snooze";
inline constexpr char kDismissAction[] = "dismiss";
inline constexpr char kDefaultAction[] = "default";

// The body as it is sent: escaped for markup ("Tom & Jerry <b>" as
// "Tom &amp; Jerry &lt;b&gt;") unless the server is known to show text as it
// is (its capabilities known, without "body-markup"). Until the answer comes,
// as for the alarms shown at start, the text is escaped: a server that reads
// markup would take "<" in a reminder's text as a tag.
QString NotificationBody(const QString& body, bool caps_known, const QStringList& caps);

class DesktopNotifier : public QObject {
  Q_OBJECT

 public:
  explicit DesktopNotifier(const Settings* settings, QObject* parent = nullptr);
  ~DesktopNotifier() override;

  // Sends the popup's alarm line as the summary and its message as the body,
  // with the Snooze and Dismiss actions. Nothing when Notify is 0 or there is
  // no session bus. replaces_id: a notification of the same alarm left by an
  // earlier run, which the new one replaces; on_id learns the new one's id.
  void NotifyAlarm(AlarmPopup* popup, uint replaces_id = 0, std::function<void(uint)> on_id = {});
  // Sends the summary window's title as the summary and one line per missed
  // alarm ("when: message") as the body, with the Dismiss action.
  void NotifySummary(AwayWindow* window, const std::vector<Alarm>& missed);
  // A plain notice without actions that goes away by itself (the hint given
  // at a start without a tray).
  void NotifyNotice(const QString& summary, const QString& body);

  // Whether a session bus was reached at construction.
  bool HasBus() const { return has_bus_; }
  // Notifications shown and not yet closed, by the server's id.
  size_t OpenCount() const { return open_.size(); }

 private slots:
  void OnActionInvoked(uint id, const QString& action);
  void OnNotificationClosed(uint id, uint reason);

 private:
  void AskCapabilities();
  enum class Kind { kNotice, kAlarm, kSummary };
  void Send(const QString& summary, const QString& body, Kind kind, QWidget* window,
            uint replaces_id = 0, std::function<void(uint)> on_id = {});
  void Close(uint id);

  const Settings* settings_;
  bool has_bus_ = false;
  bool caps_known_ = false;
  QStringList caps_;
  std::map<uint, QPointer<QWidget>> open_;  // the popup or summary window of each
};

}  // namespace mindwick

#endif  // MINDWICK_APP_DESKTOP_NOTIFIER_H_
