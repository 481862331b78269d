/*
 * Reads a WebDAV XML answer into plain structs with one forward-only QXmlStreamReader.
 * ParseMultistatus finds the root and hands the reader down: ReadResponse takes a response
 * element, ReadProp a prop inside it, FirstHref an href nested in a property. They share the
 * reader's position, so a helper called on a start element must leave the reader at that element's
 * end, or the caller's loop loses its level. A parse error ends these loops, and ParseMultistatus
 * checks for it once after them.
 */
#include "sync/multistatus.h"

#include <QXmlStreamReader>

namespace mindwick {
namespace {

const QString kDav = QStringLiteral("DAV:");
const QString kCaldav = QStringLiteral("urn:ietf:params:xml:ns:caldav");

// Compares the namespace URI and the local name, so the prefix a server picks for a namespace
// makes no difference.
bool Is(const QXmlStreamReader& xml, const QString& ns, const char* name) {
  return xml.namespaceUri() == ns && xml.name() == QLatin1String(name);
}

// The second word is the code, so the line below gives 404. A line with fewer than two words, or
// whose second word is no number, gives 0, which never counts as 2xx.
int StatusOf(const QString& line) {
  // "HTTP/1.1 404 Not Found"
  const QStringList parts = line.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  return parts.size() >= 2 ? parts[1].toInt() : 0;
}

// Reads the hrefs inside the current element up to its end; the first one.
QString FirstHref(QXmlStreamReader& xml) {
  QString href;
  // Counts the elements open below the current one: an end tag met at depth 0 is the current
  // element's own, and the reader must stop there.
  int depth = 0;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      if (Is(xml, kDav, "href") && href.isEmpty()) {
        // readElementText also consumes the href's end tag, so this element must not be counted in
        // depth. Later hrefs are counted like any other element.
        href = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        continue;
      }
      ++depth;
    } else if (xml.isEndElement()) {
      if (depth == 0) break;
      --depth;
    }
  }
  return href;
}

void SkipElement(QXmlStreamReader& xml) { xml.skipCurrentElement(); }

// Reads one <prop> into the response.
void ReadProp(QXmlStreamReader& xml, DavResponse* r) {
  while (xml.readNextStartElement()) {
    if (Is(xml, kDav, "getetag")) {
      r->etag = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    } else if (Is(xml, kCaldav, "calendar-data")) {
      // Not trimmed, unlike the other values: white space at either end of the calendar text is
      // kept.
      r->calendar_data = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    } else if (Is(xml, kDav, "displayname")) {
      r->display_name = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    } else if (Is(xml, kDav, "sync-token")) {
      r->sync_token = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    } else if (Is(xml, kDav, "resourcetype")) {
      while (xml.readNextStartElement()) {
        if (Is(xml, kDav, "collection")) r->collection = true;
        if (Is(xml, kCaldav, "calendar")) r->calendar = true;
        // Needed after a match too. Without it the next readNextStartElement would meet the end
        // tag of an empty collection element, return false and end the loop before a calendar
        // element that follows.
        SkipElement(xml);
      }
    } else if (Is(xml, kDav, "current-user-principal")) {
      r->principal = FirstHref(xml);
    } else if (Is(xml, kCaldav, "calendar-home-set")) {
      r->home = FirstHref(xml);
    } else if (Is(xml, kCaldav, "supported-calendar-component-set")) {
      while (xml.readNextStartElement()) {
        if (Is(xml, kCaldav, "comp")) {
          r->components << xml.attributes().value(QLatin1String("name")).toString().toUpper();
        }
        SkipElement(xml);
      }
    } else {
      SkipElement(xml);
    }
  }
}

void ReadResponse(QXmlStreamReader& xml, DavResponse* r) {
  while (xml.readNextStartElement()) {
    if (Is(xml, kDav, "href")) {
      r->href = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    } else if (Is(xml, kDav, "status")) {
      r->status = StatusOf(xml.readElementText(QXmlStreamReader::IncludeChildElements));
    } else if (Is(xml, kDav, "propstat")) {
      // Collected apart because the status may come after the prop: nothing reaches the response
      // until the whole propstat is read. With a display name under 200 and an ETag under 404, the
      // response gets the name and its etag stays empty.
      DavResponse props;
      int status = 0;
      while (xml.readNextStartElement()) {
        if (Is(xml, kDav, "prop")) {
          ReadProp(xml, &props);
        } else if (Is(xml, kDav, "status")) {
          status = StatusOf(xml.readElementText(QXmlStreamReader::IncludeChildElements));
        } else {
          SkipElement(xml);
        }
      }
      // Properties the server could not give come in a 404 propstat: only
      // the 2xx ones count.
      if (status >= 200 && status < 300) {
        r->found = true;
        // A response may carry several 2xx propstats, so they are merged: an empty value never
        // wipes one already taken, flags only turn on, and components add up.
        if (!props.etag.isEmpty()) r->etag = props.etag;
        if (!props.calendar_data.isEmpty()) r->calendar_data = props.calendar_data;
        if (!props.display_name.isEmpty()) r->display_name = props.display_name;
        if (!props.sync_token.isEmpty()) r->sync_token = props.sync_token;
        if (!props.principal.isEmpty()) r->principal = props.principal;
        if (!props.home.isEmpty()) r->home = props.home;
        r->collection = r->collection || props.collection;
        r->calendar = r->calendar || props.calendar;
        r->components << props.components;
      }
    } else {
      SkipElement(xml);
    }
  }
}

QString Failure(const QXmlStreamReader& xml) {
  return QStringLiteral("the server's answer is malformed XML (line %1: %2)")
      .arg(xml.lineNumber())
      .arg(xml.errorString());
}

}  // namespace

// On false, out may still hold the responses read before the error, so callers must go by the
// return value.
bool ParseMultistatus(const QByteArray& body, Multistatus* out, QString* error) {
  *out = Multistatus{};
  if (body.trimmed().isEmpty()) {
    *error = QStringLiteral("the server's answer is empty");
    return false;
  }
  QXmlStreamReader xml(body);
  bool root = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.tokenType() == QXmlStreamReader::DTD) {
      *error = QStringLiteral("the server's answer carries a document type; it is not read");
      return false;
    }
    if (!xml.isStartElement()) continue;
    if (!Is(xml, kDav, "multistatus")) {
      *error = QStringLiteral("the server's answer is no multistatus document");
      return false;
    }
    root = true;
    while (xml.readNextStartElement()) {
      if (Is(xml, kDav, "response")) {
        DavResponse r;
        ReadResponse(xml, &r);
        out->responses.push_back(std::move(r));
      } else if (Is(xml, kDav, "sync-token")) {
        out->sync_token = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
      } else {
        SkipElement(xml);
      }
    }
    break;
  }
  // Whatever follows the root must still be well formed.
  while (!xml.atEnd() && !xml.hasError()) xml.readNext();
  // A body cut off in the middle ends here as well, since the reader reports a premature end as an
  // error.
  if (xml.hasError()) {
    *error = Failure(xml);
    return false;
  }
  if (!root) {
    *error = QStringLiteral("the server's answer is empty");
    return false;
  }
  return true;
}

// The element counts at any depth. A body that breaks off or is malformed before it appears gives
// false.
bool IsInvalidSyncToken(const QByteArray& body) {
  QXmlStreamReader xml(body);
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.tokenType() == QXmlStreamReader::DTD) return false;
    if (xml.isStartElement() && Is(xml, kDav, "valid-sync-token")) return true;
  }
  return false;
}

}  // namespace mindwick
