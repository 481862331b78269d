#include "app/desktop_notifier.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

#include "app/alarm_popup.h"
#include "app/away_window.h"

namespace mindwick {
namespace {

// A server that does not answer within this time is taken as absent for
// that one call; nothing waits for it meanwhile.
constexpr int kCallTimeoutMs = 5000;
// Urgency "critical" keeps the notification up until it is answered on
// servers that honour it; an expiry of 0 asks for the same.
constexpr uchar kUrgencyCritical = 2;
constexpr int kNeverExpire = 0;
constexpr int kNoticeExpireMs = 10000;
// NotificationClosed's reason when the user closed it.
constexpr uint kClosedByUser = 2;

QDBusMessage NotifyCall(const char* method) {
  return QDBusMessage::createMethodCall(QLatin1String(kNotifyService), QLatin1String(kNotifyPath),
                                        QLatin1String(kNotifyService), QLatin1String(method));
}

}  // namespace

DesktopNotifier::DesktopNotifier(const Settings* settings, QObject* parent)
    : QObject(parent), settings_(settings) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  has_bus_ = bus.isConnected();
  if (!has_bus_) return;
  // The signals come from the server's unique name: match on the interface.
  bus.connect(QString(), QLatin1String(kNotifyPath), QLatin1String(kNotifyService),
              QStringLiteral("ActionInvoked"), this, SLOT(OnActionInvoked(uint, QString)));
  bus.connect(QString(), QLatin1String(kNotifyPath), QLatin1String(kNotifyService),
              QStringLiteral("NotificationClosed"), this, SLOT(OnNotificationClosed(uint, uint)));
  AskCapabilities();
}

DesktopNotifier::~DesktopNotifier() = default;

void DesktopNotifier::AskCapabilities() {
  auto* watcher = new QDBusPendingCallWatcher(
      QDBusConnection::sessionBus().asyncCall(NotifyCall("GetCapabilities"), kCallTimeoutMs), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
    QDBusPendingReply<QStringList> reply = *call;
    if (!reply.isError()) {
      caps_ = reply.value();
      caps_known_ = true;
    }
    call->deleteLater();
  });
}

QString NotificationBody(const QString& body, bool caps_known, const QStringList& caps) {
  const bool plain_text = caps_known && !caps.contains(QStringLiteral("body-markup"));
  return plain_text ? body : body.toHtmlEscaped();
}

void DesktopNotifier::NotifyAlarm(AlarmPopup* popup, uint replaces_id,
                                  std::function<void(uint)> on_id) {
  Send(popup->AlarmLine(), popup->AlarmMessage(), Kind::kAlarm, popup, replaces_id,
       std::move(on_id));
}

void DesktopNotifier::NotifySummary(AwayWindow* window, const std::vector<Alarm>& missed) {
  QStringList lines;
  for (const Alarm& alarm : missed) {
    lines << QString::fromUtf8(alarm.when.data(), static_cast<qsizetype>(alarm.when.size())) +
                 QStringLiteral(": ") +
                 QString::fromUtf8(alarm.message.data(),
                                   static_cast<qsizetype>(alarm.message.size()));
  }
  // The summary in the user's language, as the window's heading has it.
  Send(AwayWindow::tr(kAwayTitle), lines.join(QLatin1Char('\n')), Kind::kSummary, window);
}

void DesktopNotifier::NotifyNotice(const QString& summary, const QString& body) {
  Send(summary, body, Kind::kNotice, nullptr);
}

void DesktopNotifier::Send(const QString& summary, const QString& body, Kind kind, QWidget* window,
                           uint replaces_id, std::function<void(uint)> on_id) {
  if (!has_bus_ || settings_->Notify.load() == 0) return;
  const bool alarm = kind != Kind::kNotice;
  // A server that has not told its capabilities yet gets the actions: the
  // protocol lets a server ignore what it does not support.
  const bool actions = alarm && (!caps_known_ || caps_.contains(QStringLiteral("actions")));
  QStringList action_list;
  if (actions && kind == Kind::kAlarm) {
    action_list << QLatin1String(kSnoozeAction) << tr("Snooze");
  }
  if (actions) action_list << QLatin1String(kDismissAction) << tr("Dismiss");
  // The default action is the click on the notification; servers do not
  // show its label as a button.
  if (actions) action_list << QLatin1String(kDefaultAction) << tr("Show");
  QVariantMap hints;
  hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("mindwick"));
  if (alarm) {
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(kUrgencyCritical));
    // The popup plays the alarm sound.
    hints.insert(QStringLiteral("suppress-sound"), true);
    hints.insert(QStringLiteral("category"), QStringLiteral("x-mindwick.alarm"));
  }
  QDBusMessage call = NotifyCall("Notify");
  call << QStringLiteral("Mindwick") << replaces_id << QStringLiteral("mindwick") << summary
       << NotificationBody(body, caps_known_, caps_) << action_list << hints
       << (alarm ? kNeverExpire : kNoticeExpireMs);
  auto* watcher = new QDBusPendingCallWatcher(
      QDBusConnection::sessionBus().asyncCall(call, kCallTimeoutMs), this);
  QPointer<QWidget> target(window);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, alarm, target, on_id = std::move(on_id)](QDBusPendingCallWatcher* pending) {
            QDBusPendingReply<uint> reply = *pending;
            pending->deleteLater();
            if (reply.isError() || !alarm) return;
            const uint id = reply.value();
            if (on_id) on_id(id);
            // The window was answered while the call was on its way.
            if (!target) {
              Close(id);
              return;
            }
            open_[id] = target;
            connect(target, &QObject::destroyed, this, [this, id] {
              if (open_.erase(id) != 0) Close(id);
            });
          });
}

void DesktopNotifier::Close(uint id) {
  QDBusMessage call = NotifyCall("CloseNotification");
  call << id;
  // Nothing to learn from the answer.
  QDBusConnection::sessionBus().send(call);
}

void DesktopNotifier::OnActionInvoked(uint id, const QString& action) {
  auto it = open_.find(id);
  // Not ours: the signal goes to every listener. (One left by an earlier
  // run was replaced when its alarm came back at this start.)
  if (it == open_.end()) return;
  // A click on the notification itself brings its window to the front with
  // the keyboard, so a keyboard user reaches the popup; both stay open.
  if (action == QLatin1String(kDefaultAction)) {
    if (auto* popup = qobject_cast<AlarmPopup*>(it->second.data())) {
      popup->BringToFront();
    } else if (QWidget* window = it->second.data()) {
      window->raise();
      window->activateWindow();
    }
    return;
  }
  QPointer<QWidget> window = it->second;
  open_.erase(it);
  // Servers that keep a notification after an action get it closed.
  Close(id);
  if (!window) return;
  auto* popup = qobject_cast<AlarmPopup*>(window.data());
  if (action == QLatin1String(kSnoozeAction) && popup != nullptr) {
    popup->SnoozeAsLastChosen();
  } else {
    window->close();
  }
}

void DesktopNotifier::OnNotificationClosed(uint id, uint reason) {
  auto it = open_.find(id);
  if (it == open_.end()) return;
  QPointer<QWidget> window = it->second;
  open_.erase(it);
  // Expired or closed by the server for its own reasons: the window stays.
  if (reason == kClosedByUser && window) window->close();
}

}  // namespace mindwick
