// DavClient: the one door of the synchronisation to a calendar server. It
// sends one HTTP request at a time and waits for its answer in a local event
// loop, so the caller runs it like a function: on the table tool's main
// thread, or on a worker thread of the program (the client owns its
// QNetworkAccessManager and must be made, used and destroyed on one thread).
// It keeps to the rules every request must follow:
//   - a password goes out only over https, or to a loopback address, or
//     when the account allows plain http;
//   - a redirect is followed by hand, with the same method and body
//     (Qt's own policy would turn a redirected PROPFIND into a GET), at
//     most five times, and only on the same host;
//   - an answer that stalls longer than the timeout, or that grows beyond
//     the size bound, is abandoned with the reason;
//   - a certificate that does not verify is refused with its reason.
#ifndef MINDWICK_SYNC_DAV_CLIENT_H_
#define MINDWICK_SYNC_DAV_CLIENT_H_

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QPair>
#include <QString>
#include <QUrl>
#include <memory>

namespace mindwick {

struct DavAccount {
  QUrl url;  // the server's root, a principal or the calendar itself
  QString user;
  QString password;
  bool allow_http = false;  // send the password over plain http to any host
  int timeout_ms = 30000;   // the longest silence of a request
  qint64 max_bytes = 64 * 1024 * 1024;
};

struct DavRequest {
  QByteArray method;
  QUrl url;
  QByteArray body;
  QList<QPair<QByteArray, QByteArray>> headers;
};

struct DavReply {
  int status = 0;  // the HTTP status; 0 when no answer came
  QString error;   // why no usable answer came (status 0), else empty
  QByteArray body;
  QByteArray etag;         // the ETag header, as given
  QUrl url;                // where the answer came from, after redirects
  bool too_large = false;  // abandoned for growing beyond max_bytes
};

// True for 127.0.0.0/8, ::1 and "localhost".
bool IsLoopbackHost(const QString& host);

class DavClient {
 public:
  explicit DavClient(DavAccount account);
  ~DavClient();
  DavClient(const DavClient&) = delete;
  DavClient& operator=(const DavClient&) = delete;

  DavReply Send(const DavRequest& request);
  const DavAccount& Account() const { return account_; }
  int RequestCount() const { return requests_; }

 private:
  DavReply SendOnce(const DavRequest& request);

  DavAccount account_;
  std::unique_ptr<QNetworkAccessManager> network_;
  int requests_ = 0;
};

}  // namespace mindwick

#endif  // MINDWICK_SYNC_DAV_CLIENT_H_
