// Multistatus: a WebDAV server's 207 answer (RFC 4918), and the error body
// of a refused request, read into plain values: per response its href, its
// status and the properties a calendar client asks for (ETag, calendar
// data, display name, resource type, principal and calendar home, sync
// token, components), and the new sync token of a sync-collection report
// (RFC 6578). The reader refuses a document type (no entity of the answer is
// ever expanded) and any malformed XML, with the reason. Pure functions;
// safe on any thread.
#ifndef MINDWICK_SYNC_MULTISTATUS_H_
#define MINDWICK_SYNC_MULTISTATUS_H_

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace mindwick {

struct DavResponse {
  QString href;        // as the server wrote it
  int status = 0;      // the response's own status (404: deleted), 0 when none
  bool found = false;  // some property came with a 2xx propstat
  QString etag;
  QString calendar_data;
  QString display_name;
  bool collection = false;
  bool calendar = false;
  QString principal;  // current-user-principal's href
  QString home;       // calendar-home-set's (first) href
  QString sync_token;
  QStringList components;  // supported-calendar-component-set: VEVENT, VTODO...
};

struct Multistatus {
  std::vector<DavResponse> responses;
  QString sync_token;  // the report's new token
};

// False with the reason when the body is no multistatus document.
bool ParseMultistatus(const QByteArray& body, Multistatus* out, QString* error);

// True when an error body names the precondition DAV:valid-sync-token (the
// token given is no longer valid).
bool IsInvalidSyncToken(const QByteArray& body);

}  // namespace mindwick

#endif  // MINDWICK_SYNC_MULTISTATUS_H_
