// The WebDAV answers of the two test servers as the sync reads them, and
// answers it must refuse cleanly.
#include "sync/multistatus.h"

#include <gtest/gtest.h>

namespace mindwick {
namespace {

// Radicale's sync-collection answer for a first sync: a changed item, and a
// deleted one it lists although the token was empty.
constexpr char kRadicaleSync[] = R"(<?xml version='1.0' encoding='utf-8'?>
<multistatus xmlns="DAV:"><response><href>/ann/mindwick/a%40mindwick.ics</href><propstat><prop><getetag>"abc"</getetag></prop><status>HTTP/1.1 200 OK</status></propstat></response><response><href>/ann/mindwick/gone.ics</href><status>HTTP/1.1 404 Not Found</status></response><sync-token>http://radicale.org/ns/sync/5e2f</sync-token></multistatus>)";

// Xandikos' PROPFIND of a home: prefixed names, a calendar with its
// components, a collection that is none, and a property it lacks in a 404
// propstat.
constexpr char kXandikosHome[] = R"(<?xml version='1.0' encoding='utf-8'?>
<ns0:multistatus xmlns:ns0="DAV:" xmlns:ns1="urn:ietf:params:xml:ns:caldav"><ns0:response><ns0:href>/user/calendars/</ns0:href><ns0:propstat><ns0:status>HTTP/1.1 200 OK</ns0:status><ns0:prop><ns0:resourcetype><ns0:collection/></ns0:resourcetype></ns0:prop></ns0:propstat></ns0:response><ns0:response><ns0:href>/user/calendars/calendar/</ns0:href><ns0:propstat><ns0:status>HTTP/1.1 200 OK</ns0:status><ns0:prop><ns0:resourcetype><ns0:collection/><ns1:calendar/></ns0:resourcetype><ns0:displayname>calendar</ns0:displayname><ns1:supported-calendar-component-set><ns1:comp name="VEVENT"/><ns1:comp name="VTODO"/></ns1:supported-calendar-component-set></ns0:prop></ns0:propstat><ns0:propstat><ns0:status>HTTP/1.1 404 Not Found</ns0:status><ns0:prop><ns0:getetag>"wrong"</ns0:getetag></ns0:prop></ns0:propstat></ns0:response></ns0:multistatus>)";

// A principal: where the calendars live.
constexpr char kPrincipal[] = R"(<?xml version="1.0"?>
<d:multistatus xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav"><d:response><d:href>/</d:href><d:propstat><d:prop><d:current-user-principal><d:href>/ann/</d:href></d:current-user-principal><c:calendar-home-set><d:href>/ann/</d:href></c:calendar-home-set></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response></d:multistatus>)";

// A multiget: the event's text with its escaped line ends.
constexpr char kMultiget[] = R"(<?xml version="1.0"?>
<multistatus xmlns="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav"><response><href>/c/x.ics</href><propstat><prop><getetag>"1"</getetag><C:calendar-data>BEGIN:VCALENDAR&#13;
SUMMARY:Tea &amp; cake&#13;
END:VCALENDAR&#13;
</C:calendar-data></prop><status>HTTP/1.1 200 OK</status></propstat></response></multistatus>)";

// Parses four answers into the same Multistatus. The second check of two responses holds only if
// ParseMultistatus replaces what the earlier answer left there instead of adding to it.
TEST(Multistatus, ReadsTheServersAnswers) {
  Multistatus ms;
  QString error;
  ASSERT_TRUE(ParseMultistatus(kRadicaleSync, &ms, &error)) << error.toStdString();
  ASSERT_EQ(ms.responses.size(), 2u);
  // The href stays percent-encoded: %40 is not turned into @.
  EXPECT_EQ(ms.responses[0].href, "/ann/mindwick/a%40mindwick.ics");
  // The quotes are part of the etag and are kept.
  EXPECT_EQ(ms.responses[0].etag, "\"abc\"");
  EXPECT_TRUE(ms.responses[0].found);
  // This response has no propstat; its 404 comes from the status element directly below the
  // response, and found follows from it.
  EXPECT_EQ(ms.responses[1].status, 404);
  EXPECT_FALSE(ms.responses[1].found);
  EXPECT_EQ(ms.sync_token, "http://radicale.org/ns/sync/5e2f");

  // Here DAV: is bound to the prefix ns0, where the answer above used the default namespace, so
  // names must be matched by namespace and not by prefix. The status also comes before the prop in
  // each propstat, where the first answer has it after, so the parser cannot rely on either order.
  ASSERT_TRUE(ParseMultistatus(kXandikosHome, &ms, &error)) << error.toStdString();
  ASSERT_EQ(ms.responses.size(), 2u);
  // The home is a plain collection; only a resourcetype that also holds the CalDAV calendar
  // element makes a calendar.
  EXPECT_TRUE(ms.responses[0].collection);
  EXPECT_FALSE(ms.responses[0].calendar);
  EXPECT_TRUE(ms.responses[1].calendar);
  EXPECT_EQ(ms.responses[1].display_name, "calendar");
  EXPECT_EQ(ms.responses[1].components, QStringList({"VEVENT", "VTODO"}));
  EXPECT_TRUE(ms.responses[1].etag.isEmpty()) << "a 404 propstat gives no property";

  ASSERT_TRUE(ParseMultistatus(kPrincipal, &ms, &error)) << error.toStdString();
  // Both values are hrefs nested inside properties, while the response's own href is "/", so the
  // parser has to tell them apart by the element around them.
  EXPECT_EQ(ms.responses[0].principal, "/ann/");
  EXPECT_EQ(ms.responses[0].home, "/ann/");

  ASSERT_TRUE(ParseMultistatus(kMultiget, &ms, &error)) << error.toStdString();
  // XML parsing turns a literal CR LF into LF, so a carriage return survives only as the reference
  // &#13;. The line break after each reference supplies the LF, and &amp; comes back as a plain
  // ampersand.
  EXPECT_EQ(ms.responses[0].calendar_data,
            "BEGIN:VCALENDAR\r\nSUMMARY:Tea & cake\r\nEND:VCALENDAR\r\n");
}

// Each body must be refused with an error containing its `why` text, so the reason is tested and
// not just the refusal.
TEST(Multistatus, RefusesWhatIsNoMultistatus) {
  // The malformed bodies fail in different ways: one is cut off before its end tags, one closes an
  // element it never opened, and the last has a second root after a complete multistatus, which
  // shows only if the parser reads on to the end. The HTML page is well-formed but has the wrong
  // root. The body with an entity must be refused for its document type.
  const struct {
    const char* body;
    const char* why;
  } cases[] = {
      {"", "empty"},
      {"<multistatus xmlns=\"DAV:\"><response><href>/a</href>", "malformed"},
      {"<multistatus xmlns=\"DAV:\"></response></multistatus>", "malformed"},
      {"<html><body>Proxy error</body></html>", "no multistatus"},
      {"<multistatus><response/></multistatus>", "no multistatus"},  // not in DAV:
      {"<?xml version=\"1.0\"?><!DOCTYPE m [<!ENTITY a \"aaaaaaaa\">]>"
       "<multistatus xmlns=\"DAV:\">&a;</multistatus>",
       "document type"},
      {"<multistatus xmlns=\"DAV:\"/><extra/>", "malformed"},
  };
  for (const auto& c : cases) {
    Multistatus ms;
    QString error;
    // EXPECT and not ASSERT, so one wrong answer does not hide the cases after it; the body in the
    // message tells which case failed.
    EXPECT_FALSE(ParseMultistatus(c.body, &ms, &error)) << c.body;
    EXPECT_TRUE(error.contains(QLatin1String(c.why))) << c.body << ": " << error.toStdString();
  }
}

// Only the valid-sync-token element counts. Another DAV: error condition in the same kind of body
// is no invalid token, and a plain text body that is not XML gives false.
TEST(Multistatus, TellsAnInvalidToken) {
  EXPECT_TRUE(IsInvalidSyncToken(
      "<?xml version=\"1.0\"?><D:error xmlns:D=\"DAV:\"><D:valid-sync-token/></D:error>"));
  EXPECT_FALSE(
      IsInvalidSyncToken("<error xmlns=\"DAV:\"><number-of-matches-within-limits/></error>"));
  EXPECT_FALSE(IsInvalidSyncToken("Forbidden"));
}

}  // namespace
}  // namespace mindwick
