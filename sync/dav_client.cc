/*
 * Carries one HTTP request to the server and blocks until there is an answer or a reason why none
 * came. Send loops over SendOnce, which does a single exchange in a local event loop. On a
 * redirect SendOnce hands back the target in the reply's url, and Send either goes there or turns
 * the reply into a failure. Because each hop passes through SendOnce again, the rule on passwords
 * over plain http is applied to every new address.
 */
#include "sync/dav_client.h"

#include <QBuffer>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#if QT_CONFIG(ssl)
#include <QSslError>
#endif

namespace mindwick {
namespace {

constexpr int kMaxRedirects = 5;

// Other 3xx answers, such as 304, are not in the list and reach the caller as ordinary replies.
bool IsRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

bool IsLoopbackHost(const QString& host) {
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  const QHostAddress address(host);
  return !address.isNull() && address.isLoopback();
}

DavClient::DavClient(DavAccount account)
    : account_(std::move(account)), network_(std::make_unique<QNetworkAccessManager>()) {
  // Redirects are followed by Send, keeping the method; cookies and caches
  // play no part.
  network_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

DavClient::~DavClient() = default;

DavReply DavClient::Send(const DavRequest& request) {
  DavRequest current = request;
  for (int hop = 0;; ++hop) {
    DavReply reply = SendOnce(current);
    if (!IsRedirect(reply.status)) return reply;
    // hop counts the redirects already followed, so the sixth request (hop 5) may still bring the
    // answer, but not another redirect.
    if (hop == kMaxRedirects) {
      reply.status = 0;
      reply.error = QStringLiteral("the server redirects more than %1 times").arg(kMaxRedirects);
      return reply;
    }
    const QUrl next = reply.url;  // SendOnce puts the Location there
    if (!next.isValid() || next.host().compare(current.url.host(), Qt::CaseInsensitive) != 0) {
      reply.status = 0;
      reply.error = QStringLiteral("the server redirects to another host (%1); not followed")
                        .arg(next.host().isEmpty() ? QStringLiteral("none") : next.host());
      return reply;
    }
    current.url = next;
  }
}

DavReply DavClient::SendOnce(const DavRequest& request) {
  DavReply out;
  out.url = request.url;
  const QUrl& url = request.url;
  const bool https = url.scheme() == QLatin1String("https");
  if (!https && url.scheme() != QLatin1String("http")) {
    out.error = QStringLiteral("%1 is no http or https address").arg(url.toDisplayString());
    return out;
  }
  QNetworkRequest net(url);
  net.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Mindwick"));
  net.setTransferTimeout(account_.timeout_ms);
  net.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  if (!account_.user.isEmpty()) {
    if (!https && !account_.allow_http && !IsLoopbackHost(url.host())) {
      out.error = QStringLiteral(
                      "the password would travel unencrypted to %1 over plain http; use an "
                      "https address, or allow unencrypted connections")
                      .arg(url.host());
      return out;
    }
    const QByteArray pair = (account_.user + QLatin1Char(':') + account_.password).toUtf8();
    net.setRawHeader("Authorization", "Basic " + pair.toBase64());
  }
  // Set last, so a header of the request replaces one of the same name set above.
  for (const auto& header : request.headers) net.setRawHeader(header.first, header.second);

  // Counted after the checks above, so a refused address adds nothing, while each redirect hop
  // adds one.
  ++requests_;
  QBuffer body;
  body.setData(request.body);
  body.open(QIODevice::ReadOnly);
  QNetworkReply* reply = network_->sendCustomRequest(net, request.method, &body);
  QString refusal;
  bool too_large = false;
  QByteArray data;
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
    data += reply->readAll();
    // abort() makes the reply emit finished, which ends the loop; the test on refusal keeps the
    // first reason.
    if (data.size() > account_.max_bytes && refusal.isEmpty()) {
      too_large = true;
      refusal = QStringLiteral("the server's answer is larger than %1 MiB")
                    .arg(account_.max_bytes / (1024 * 1024));
      reply->abort();
    }
  });
#if QT_CONFIG(ssl)
  // Nothing here ignores the errors, so Qt ends the connection itself; the handler only saves the
  // reason.
  QObject::connect(reply, &QNetworkReply::sslErrors, &loop, [&](const QList<QSslError>& errors) {
    QStringList why;
    for (const QSslError& e : errors) why << e.errorString();
    refusal =
        QStringLiteral("the server's certificate is refused: ") + why.join(QStringLiteral("; "));
  });
#endif
  // A last guard beside the transfer timeout: no request outlives four of
  // its silences.
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
    if (refusal.isEmpty()) refusal = QStringLiteral("the server did not answer in time");
    reply->abort();
  });
  // With the default 30000 ms this is 120 s, which also ends an answer that trickles in too
  // steadily to count as silent.
  deadline.start(account_.timeout_ms * 4);
  // A reply that has already finished will not emit the signal again, and the loop would then wait
  // for the deadline.
  if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  deadline.stop();
  if (refusal.isEmpty()) data += reply->readAll();

  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  // The order matters: an aborted reply may already carry a status, so refusal goes first. A 404
  // also sets reply->error(), so the status is looked at before the error.
  if (!refusal.isEmpty()) {
    out.error = refusal;
    out.too_large = too_large;
  } else if (!status.isValid()) {
    out.error = reply->error() == QNetworkReply::OperationCanceledError ||
                        reply->error() == QNetworkReply::TimeoutError
                    ? QStringLiteral("the server did not answer in time")
                    : QStringLiteral("the server cannot be reached: ") + reply->errorString();
  } else {
    out.status = status.toInt();
    out.body = data;
    out.etag = reply->rawHeader("ETag");
    if (IsRedirect(out.status)) {
      out.url = url.resolved(QUrl(QString::fromUtf8(reply->rawHeader("Location"))));
    }
  }
  // Finished or aborted: nothing of it runs any more, and the body it read
  // lives until it is gone.
  delete reply;
  return out;
}

}  // namespace mindwick
