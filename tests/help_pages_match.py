#!/usr/bin/env python3
"""The translated help pages keep up with the English ones.

For every English page in res/help/ and every language folder beside it, the
translated page must have the same outline as the English page: the same
headings, paragraphs, list items and table rows in the same order, the same
anchors and links, and the same <code> texts. A paragraph added to an English
page and not translated shows up here as a difference in the outline.

Where a behaviour is told in more than one place, the English pages and the
README (found beside res/) must tell it the same way: each entry of FACTS
names a topic and what every text that speaks of the topic must say, and
what none may say any more.

    help_pages_match.py <help directory>
"""
import html
import html.parser
import pathlib
import re
import sys

COUNTED = {"h1", "h2", "h3", "p", "li", "tr", "table", "ul", "ol"}


class Outline(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.items = []
        self._code = None

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag in COUNTED:
            self.items.append(tag)
        elif tag == "a":
            for key in ("name", "href"):
                if key in attrs:
                    self.items.append(f'a {key}="{attrs[key]}"')
        elif tag == "code":
            self._code = ""

    def handle_endtag(self, tag):
        if tag == "code" and self._code is not None:
            self.items.append(f"code {' '.join(self._code.split())}")
            self._code = None

    def handle_data(self, data):
        if self._code is not None:
            self._code += data


# (topic, must say, must not say): a text that matches the topic (a regular
# expression, case-insensitive, over the text with its markup and line
# breaks taken out) must match every "must say" and no "must not say".
FACTS = [
    ("the list holds back alarms",
     r"list (is|was) open",
     [r"even on a later day"],
     [r"if it is still the same day"]),
    ("a long message in the popup",
     r"(reminder window|popup) (shows|shows it|shows its message)",
     [r"wrap"],
     [r"on one line, so short"]),
    ("deleting several lines",
     r"\bDelete\b[^.]*selected lines",
     [r"(asks first|after a question)", r"(Undo|Ctrl\+Z)"],
     [r"without asking", r"does not ask first"]),
    ("the busy list",
     r"checking your reminders|asked for during a scan",
     [r"waits"],
     [r"currently in use"]),
    ("the popup and the keyboard",
     r"(first second)",
     [r"Alt\+Tab", r"notification"],
     []),
    ("the sound chooser",
     r"sound file",
     [r"\.oga"],
     [r"a `\.wav` file of"]),
]


def plain_text(path):
    text = path.read_text(encoding="utf-8")
    if path.suffix == ".html":
        text = re.sub(r"<[^>]+>", "", text)
        text = html.unescape(text)
    return " ".join(text.split())


def check_facts(texts):
    status = 0
    for name, topic, must, must_not in FACTS:
        speaking = [p for p, t in texts.items() if re.search(topic, t, re.I)]
        if not speaking:
            print(f"FAIL: no text speaks of {name} any more; mend FACTS")
            status = 1
            continue
        for path in speaking:
            t = texts[path]
            for pattern in must:
                if not re.search(pattern, t, re.I):
                    print(f"FAIL: {path.name} speaks of {name} without /{pattern}/")
                    status = 1
            for pattern in must_not:
                if re.search(pattern, t, re.I):
                    print(f"FAIL: {path.name} still says /{pattern}/ of {name}")
                    status = 1
        if status == 0:
            print(f"ok: {name}: " + ", ".join(p.name for p in speaking))
    return status


def outline(path):
    parser = Outline()
    parser.feed(path.read_text(encoding="utf-8"))
    parser.close()
    return parser.items


def first_difference(want, got):
    for i, (w, g) in enumerate(zip(want, got)):
        if w != g:
            return i
    return min(len(want), len(got))


def main(help_dir):
    help_dir = pathlib.Path(help_dir)
    pages = sorted(help_dir.glob("*.html"))
    languages = sorted(d for d in help_dir.iterdir() if d.is_dir())
    if not pages or not languages:
        print(f"FAIL: no help pages or no languages in {help_dir}")
        return 1
    status = 0
    for page in pages:
        want = outline(page)
        for lang in languages:
            translated = lang / page.name
            if not translated.exists():
                print(f"FAIL: {lang.name}/{page.name} is missing")
                status = 1
                continue
            got = outline(translated)
            if got == want:
                print(f"ok: {lang.name}/{page.name}")
                continue
            status = 1
            at = first_difference(want, got)
            counts = ", ".join(
                f"{tag} {want.count(tag)}/{got.count(tag)}"
                for tag in ("h1", "h2", "p") if want.count(tag) != got.count(tag))
            print(f"FAIL: {lang.name}/{page.name} differs from {page.name}"
                  + (f" (English/translated: {counts})" if counts else ""))
            print(f"  item {at}: English {want[at:at + 3]}")
            print(f"  item {at}: {lang.name:7} {got[at:at + 3]}")
    readme = help_dir.parent.parent / "README.md"
    texts = {page: plain_text(page) for page in pages}
    if readme.exists():
        texts[readme] = plain_text(readme)
    return check_facts(texts) or status


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        sys.exit(64)
    sys.exit(main(sys.argv[1]))
