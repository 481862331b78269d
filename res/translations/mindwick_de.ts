<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ImportWords</name>
    <message>
        <source>its rule cannot be kept: %1</source>
        <comment>%1 what is wrong with the rule, in English</comment>
        <translation>seine Regel kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>it skips more days to come (EXDATE) than Mindwick keeps (14), so it would fire on some</source>
        <translation>es lässt mehr kommende Tage aus (EXDATE), als Mindwick speichert (14), es käme also an manchen davon</translation>
    </message>
    <message>
        <source>its last occurrence is past, so it would never come up</source>
        <translation>sein letztes Vorkommen ist vorbei, es käme also nie</translation>
    </message>
    <message>
        <source>its time zone %1 has no IANA name, and its local time moves through the year, so it cannot be followed</source>
        <comment>%1 the zone&apos;s name</comment>
        <translation>seine Zeitzone %1 hat keinen IANA-Namen, und seine Ortszeit verschiebt sich im Lauf des Jahres, es kann also nicht verfolgt werden</translation>
    </message>
    <message>
        <source>the table is of the old form, which keeps no rules, whole days or warnings</source>
        <translation>die Tabelle hat die alte Form, die keine Regeln, ganzen Tage oder Vorwarnungen speichert</translation>
    </message>
    <message>
        <source>it is damaged: %1</source>
        <comment>%1 the calendar library&apos;s message, in English</comment>
        <translation>es ist beschädigt: %1</translation>
    </message>
    <message>
        <source>every %1 seconds</source>
        <translation>alle %1 Sekunden</translation>
    </message>
    <message>
        <source>every %1 minutes</source>
        <translation>alle %1 Minuten</translation>
    </message>
    <message>
        <source>every %1 hours</source>
        <translation>alle %1 Stunden</translation>
    </message>
    <message>
        <source>every %1 days</source>
        <translation>alle %1 Tage</translation>
    </message>
    <message>
        <source>every %1 weeks</source>
        <translation>alle %1 Wochen</translation>
    </message>
    <message>
        <source>every %1 months</source>
        <translation>alle %1 Monate</translation>
    </message>
    <message>
        <source>every %1 years</source>
        <translation>alle %1 Jahre</translation>
    </message>
    <message>
        <source>every second</source>
        <translation>jede Sekunde</translation>
    </message>
    <message>
        <source>every minute</source>
        <translation>jede Minute</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>jede Stunde</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>jeden Tag</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>jede Woche</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>jeden Monat</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>jedes Jahr</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a skipped event; %1 its quoted name, %2 why</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is not a Mindwick recurrence</source>
        <comment>%1 the calendar&apos;s rule</comment>
        <translation>%1 ist keine Wiederholung, die Mindwick kennt</translation>
    </message>
    <message>
        <source>its time zone %1 is unknown</source>
        <comment>%1 the zone&apos;s name</comment>
        <translation>seine Zeitzone %1 ist unbekannt</translation>
    </message>
    <message>
        <source>it is no valid reminder: %1</source>
        <comment>%1 the rule it breaks</comment>
        <translation>es ist keine gültige Erinnerung: %1</translation>
    </message>
    <message>
        <source>it has no start</source>
        <translation>es hat keinen Beginn</translation>
    </message>
    <message>
        <source>its start is not a date and time</source>
        <translation>sein Beginn ist kein Datum mit Uhrzeit</translation>
    </message>
    <message>
        <source>its start cannot be moved into local time</source>
        <translation>sein Beginn lässt sich nicht in Ortszeit umrechnen</translation>
    </message>
    <message>
        <source>its year is outside 1 to 9999</source>
        <translation>sein Jahr liegt nicht zwischen 1 und 9999</translation>
    </message>
    <message>
        <source>it changes one occurrence of a recurring event (RECURRENCE-ID)</source>
        <translation>es ändert ein Vorkommen eines wiederkehrenden Termins (RECURRENCE-ID)</translation>
    </message>
    <message>
        <source>it has extra dates (RDATE), which Mindwick cannot keep</source>
        <translation>es hat zusätzliche Termine (RDATE), die Mindwick nicht speichern kann</translation>
    </message>
    <message>
        <source>several recurrence rules are not a Mindwick recurrence</source>
        <translation>mehrere Wiederholungsregeln sind keine Wiederholung, die Mindwick kennt</translation>
    </message>
    <message>
        <source>its recurrence has exceptions (EXRULE), which Mindwick cannot keep</source>
        <translation>seine Wiederholung hat Ausnahmen (EXRULE), die Mindwick nicht speichern kann</translation>
    </message>
    <message>
        <source>it is cancelled</source>
        <translation>es ist abgesagt</translation>
    </message>
    <message>
        <source>it has no summary</source>
        <translation>es hat keinen Titel</translation>
    </message>
    <message>
        <source>it was imported before</source>
        <translation>es wurde schon einmal importiert</translation>
    </message>
    <message>
        <source>it is in the table already</source>
        <translation>es steht schon in der Tabelle</translation>
    </message>
    <message>
        <source>not a reminder table</source>
        <translation>keine Erinnerungstabelle</translation>
    </message>
    <message>
        <source>its day is past, so it would never come up</source>
        <translation>sein Tag ist vorbei, es käme also nie</translation>
    </message>
</context>
<context>
    <name>ReminderWords</name>
    <message>
        <source>Sun</source>
        <comment>weekday</comment>
        <translation>So</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>weekday</comment>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>weekday</comment>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>weekday</comment>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>weekday</comment>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>weekday</comment>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>weekday</comment>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sundays</source>
        <translation>Sonntags</translation>
    </message>
    <message>
        <source>Mondays</source>
        <translation>Montags</translation>
    </message>
    <message>
        <source>Tuesdays</source>
        <translation>Dienstags</translation>
    </message>
    <message>
        <source>Wednesdays</source>
        <translation>Mittwochs</translation>
    </message>
    <message>
        <source>Thursdays</source>
        <translation>Donnerstags</translation>
    </message>
    <message>
        <source>Fridays</source>
        <translation>Freitags</translation>
    </message>
    <message>
        <source>Saturdays</source>
        <translation>Samstags</translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>month</comment>
        <translation>Jan.</translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>month</comment>
        <translation>Feb.</translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>month</comment>
        <translation>März</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>month</comment>
        <translation>Apr.</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month</comment>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <comment>month</comment>
        <translation>Juni</translation>
    </message>
    <message>
        <source>Jul</source>
        <comment>month</comment>
        <translation>Juli</translation>
    </message>
    <message>
        <source>Aug</source>
        <comment>month</comment>
        <translation>Aug.</translation>
    </message>
    <message>
        <source>Sep</source>
        <comment>month</comment>
        <translation>Sep.</translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>month</comment>
        <translation>Okt.</translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>month</comment>
        <translation>Nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>month</comment>
        <translation>Dez.</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>any other day</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1st</source>
        <comment>day 1</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1nd</source>
        <comment>day 2</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1rd</source>
        <comment>day 3</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 4</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 5</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 6</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 7</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 8</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 9</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 10</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 11</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 12</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 13</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 14</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 15</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 16</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 17</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 18</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 19</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 20</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1st</source>
        <comment>day 21</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1nd</source>
        <comment>day 22</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1rd</source>
        <comment>day 23</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 24</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 25</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 26</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 27</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 28</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 29</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 30</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1st</source>
        <comment>day 31</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Werktags</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>Every %1</source>
        <comment>day of the month; %1 is the ordinal day</comment>
        <translation>Jeden %1</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <comment>date: %1 month, %2 ordinal day, %3 year</comment>
        <translation>%2 %1 %3</translation>
    </message>
    <message>
        <source>%1:%2 %3</source>
        <comment>time: %1 hour 1-12, %2 minutes, %3 AM/PM, %4 hour 0-23, %5 hour 00-23</comment>
        <translation>%4:%2</translation>
    </message>
    <message>
        <source>%1  %2 %3, %4 %5</source>
        <comment>alarm line: %1 weekday, %2 month, %3 day, %4 year, %5 time of day</comment>
        <translation>%1  %3. %2 %4, %5</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <comment>alarm line of a missed alarm; %1 the alarm line</comment>
        <translation>Verpasst: %1</translation>
    </message>
    <message>
        <source>(snoozed) %1</source>
        <comment>alarm line of a snoozed alarm; %1 the alarm line</comment>
        <translation>(geschlummert) %1</translation>
    </message>
    <message>
        <source>In 1 minute: %1</source>
        <comment>warning ahead; %1 the alarm line of the coming alarm</comment>
        <translation>In 1 Minute: %1</translation>
    </message>
    <message>
        <source>In %1 minutes: %2</source>
        <comment>warning ahead; %1 minutes left (2 or more), %2 the coming alarm line</comment>
        <translation>In %1 Minuten: %2</translation>
    </message>
    <message>
        <source>In 1 hour: %1</source>
        <comment>warning ahead; %1 the alarm line of the coming alarm</comment>
        <translation>In 1 Stunde: %1</translation>
    </message>
    <message>
        <source>In %1 hours: %2</source>
        <comment>warning ahead; %1 hours left (2 to 23), %2 the coming alarm line</comment>
        <translation>In %1 Stunden: %2</translation>
    </message>
    <message>
        <source>Due %1</source>
        <comment>warning ahead, a day or more before; %1 the coming alarm line</comment>
        <translation>Fällig %1</translation>
    </message>
    <message>
        <source>Mindwick cannot read %1: %2</source>
        <comment>tray tooltip; %1 the file name, %2 why</comment>
        <translation>Mindwick kann %1 nicht lesen: %2</translation>
    </message>
    <message>
        <source>Mindwick cannot write %1: %2</source>
        <comment>tray tooltip; %1 the file name, %2 why</comment>
        <translation>Mindwick kann %1 nicht schreiben: %2</translation>
    </message>
    <message>
        <source>it holds no reminder rows</source>
        <translation>sie enthält keine Erinnerungszeilen</translation>
    </message>
    <message>
        <source>the file is damaged; mindwick-table info %1 says what is wrong</source>
        <comment>tray tooltip&apos;s why; %1 the file name</comment>
        <translation>die Datei ist beschädigt; mindwick-table info %1 sagt, was nicht stimmt</translation>
    </message>
    <message>
        <source>it is no snooze table</source>
        <translation>sie ist keine Schlummertabelle</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>rule: a day of the year; %1 month, %2 ordinal day</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>rule: one more item joined to a list; %1 the list, %2 the item</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Last</source>
        <comment>rule: the last weekday of a month, leading the text</comment>
        <translation>Letzter</translation>
    </message>
    <message>
        <source>First</source>
        <comment>rule: the first weekday of a month, leading the text</comment>
        <translation>Erster</translation>
    </message>
    <message>
        <source>Second</source>
        <comment>rule: the second weekday of a month, leading the text</comment>
        <translation>Zweiter</translation>
    </message>
    <message>
        <source>Third</source>
        <comment>rule: the third weekday of a month, leading the text</comment>
        <translation>Dritter</translation>
    </message>
    <message>
        <source>Fourth</source>
        <comment>rule: the fourth weekday of a month, leading the text</comment>
        <translation>Vierter</translation>
    </message>
    <message>
        <source>Fifth</source>
        <comment>rule: the fifth weekday of a month, leading the text</comment>
        <translation>Fünfter</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>rule: a weekday&apos;s place past the fifth; %1 the ordinal</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 last</source>
        <comment>rule: a place counted from the end; %1 the place</comment>
        <translation>%1 von hinten</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>rule: %1 the place (Last), %2 the weekday (Fri)</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>weekday</source>
        <comment>rule: any of Monday to Friday, after a place</comment>
        <translation>Werktag</translation>
    </message>
    <message>
        <source>last day</source>
        <comment>rule: the last day of the month</comment>
        <translation>letzten Tag</translation>
    </message>
    <message>
        <source>%1 last day</source>
        <comment>rule: a day counted from the month&apos;s end; %1 ordinal</comment>
        <translation>%1 Tag vor Monatsende</translation>
    </message>
    <message>
        <source>Daily</source>
        <comment>rule</comment>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Every %1 days</source>
        <comment>rule; %1 the number, 2 and up</comment>
        <translation>Alle %1 Tage</translation>
    </message>
    <message>
        <source>Every %1 weeks on %2</source>
        <comment>rule; %1 the number, %2 the weekdays</comment>
        <translation>Alle %1 Wochen am %2</translation>
    </message>
    <message>
        <source>Every month on the %1</source>
        <comment>rule; %1 the days of the month</comment>
        <translation>Jeden Monat am %1</translation>
    </message>
    <message>
        <source>Every %1 months on the %2</source>
        <comment>rule; %1 the number, %2 the days of the month</comment>
        <translation>Alle %1 Monate am %2</translation>
    </message>
    <message>
        <source>%1 of the month</source>
        <comment>rule; %1 the weekdays with their places</comment>
        <translation>%1 im Monat</translation>
    </message>
    <message>
        <source>%1 of every %2 month</source>
        <comment>rule; %1 the weekdays with their places, %2 the number as an ordinal, %3 the plain number</comment>
        <translation>%1 jedes %2 Monats</translation>
    </message>
    <message>
        <source>Every year on %1</source>
        <comment>rule; %1 the days of the year</comment>
        <translation>Jedes Jahr am %1</translation>
    </message>
    <message>
        <source>Every %1 years on %2</source>
        <comment>rule; %1 the number, %2 the days of the year</comment>
        <translation>Alle %1 Jahre am %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>rule; %1 the weekdays with their places, %2 the months</comment>
        <translation>%1 im %2</translation>
    </message>
    <message>
        <source>%1 of %2, every %3 years</source>
        <comment>rule; %1 the weekdays with their places, %2 the months, %3 the number</comment>
        <translation>%1 im %2, alle %3 Jahre</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <comment>rule; %1 the rule, %2 the months it keeps to</comment>
        <translation>%1 im %2</translation>
    </message>
    <message>
        <source>%1, %2 times</source>
        <comment>rule; %1 the rule, %2 the count, 2 and up</comment>
        <translation>%1, %2-mal</translation>
    </message>
    <message>
        <source>%1, once</source>
        <comment>rule; %1 the rule, which comes up once</comment>
        <translation>%1, einmal</translation>
    </message>
    <message>
        <source>%1 until %2</source>
        <comment>rule; %1 the rule, %2 its last day, a date</comment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1, and more</source>
        <comment>rule; %1 the rule, which has further parts</comment>
        <translation>%1 und mehr</translation>
    </message>
</context>
<context>
    <name>mindwick::AboutDialog</name>
    <message>
        <source>About Mindwick</source>
        <translation>Über Mindwick</translation>
    </message>
    <message>
        <source>A reminder clock for the tray.</source>
        <translation>Eine Erinnerungsuhr im Infobereich.</translation>
    </message>
    <message>
        <source>Pops up each reminder when due.</source>
        <translation>Zeigt jede Erinnerung zur Zeit an.</translation>
    </message>
    <message>
        <source>Double-click the clock to edit.</source>
        <translation>Doppelklick auf die Uhr: bearbeiten.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Mindwick!, Version %1</source>
        <translation>Mindwick!, Version %1</translation>
    </message>
</context>
<context>
    <name>mindwick::AccountDialog</name>
    <message>
        <source>Calendar server</source>
        <translation>Kalenderserver</translation>
    </message>
    <message>
        <source>Server &amp;address:</source>
        <translation>Server&amp;adresse:</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>&amp;Calendar:</source>
        <translation>&amp;Kalender:</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>&amp;Find calendars</source>
        <translation>Kalender &amp;finden</translation>
    </message>
    <message>
        <source>Create “Mindwick”</source>
        <translation>„Mindwick“ anlegen</translation>
    </message>
    <message>
        <source>State of the search</source>
        <translation>Stand der Suche</translation>
    </message>
    <message>
        <source>Sends the password over plain http to a server that is not this computer</source>
        <translation>Sendet das Passwort über einfaches http an einen Server, der nicht dieser Rechner ist</translation>
    </message>
    <message>
        <source>Sync &amp;every</source>
        <translation>Abgl&amp;eich alle</translation>
    </message>
    <message>
        <source>Sync every N minutes</source>
        <translation>Abgleich alle N Minuten</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>&amp;Keep the password in a file readable by you alone</source>
        <translation>Passwort in einer nur für Sie lesbaren &amp;Datei aufbewahren</translation>
    </message>
    <message>
        <source>&amp;Remove account</source>
        <translation>Konto entfe&amp;rnen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>(stored; type to change)</source>
        <translation>(gespeichert; zum Ändern eintippen)</translation>
    </message>
    <message>
        <source>The server address must begin with https:// (or http://) and name the server, as in https://dav.example.org/.</source>
        <translation>Die Serveradresse muss mit https:// (oder http://) beginnen und den Server nennen, etwa https://dav.example.org/.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Suche läuft…</translation>
    </message>
    <message>
        <source>The calendars could not be listed: %1</source>
        <translation>Die Kalender konnten nicht aufgelistet werden: %1</translation>
    </message>
    <message>
        <source>The server has no calendar for reminders yet. Create one named “Mindwick”?</source>
        <translation>Der Server hat noch keinen Kalender für Erinnerungen. Einen namens „Mindwick“ anlegen?</translation>
    </message>
    <message>
        <source>Calendars found: %1</source>
        <translation>Gefundene Kalender: %1</translation>
    </message>
    <message>
        <source>Making the calendar…</source>
        <translation>Kalender wird angelegt…</translation>
    </message>
    <message>
        <source>The calendar could not be made: %1</source>
        <translation>Der Kalender konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>The calendar “Mindwick” was made.</source>
        <translation>Der Kalender „Mindwick“ wurde angelegt.</translation>
    </message>
    <message>
        <source>Enter the password of this account.</source>
        <translation>Geben Sie das Passwort dieses Kontos ein.</translation>
    </message>
    <message>
        <source>The password could not be written to
%1: %2</source>
        <comment>%1 the file, %2 why</comment>
        <translation>Das Passwort konnte nicht geschrieben werden in
%1: %2</translation>
    </message>
    <message>
        <source>No secret store runs on this desktop, so the password cannot be kept. Start one (such as GNOME Keyring) and press Ok again.</source>
        <translation>Auf diesem Desktop läuft kein Passwortspeicher, daher kann das Passwort nicht aufbewahrt werden. Starten Sie einen (etwa GNOME Keyring) und drücken Sie erneut OK.</translation>
    </message>
    <message>
        <source>No secret store runs on this desktop. Tick “Keep the password in a file readable by you alone” to keep it in a file beside the settings, or start a secret store (such as GNOME Keyring) and press Ok again.</source>
        <translation>Auf diesem Desktop läuft kein Passwortspeicher. Kreuzen Sie „Passwort in einer nur für Sie lesbaren Datei aufbewahren“ an, um es in einer Datei neben den Einstellungen aufzubewahren, oder starten Sie einen Passwortspeicher (etwa GNOME Keyring) und drücken Sie erneut OK.</translation>
    </message>
    <message>
        <source>The password could not be kept in the secret store: %1</source>
        <translation>Das Passwort konnte nicht im Passwortspeicher aufbewahrt werden: %1</translation>
    </message>
    <message>
        <source>Enter the server address, or press “Remove account” to stop synchronising.</source>
        <translation>Geben Sie die Serveradresse ein, oder drücken Sie „Konto entfernen“, um den Abgleich zu beenden.</translation>
    </message>
    <message>
        <source>Remove the calendar server account? The reminders stay on this computer; they are no longer synchronised.</source>
        <translation>Das Konto des Kalenderservers entfernen? Die Erinnerungen bleiben auf diesem Rechner; sie werden nicht mehr abgeglichen.</translation>
    </message>
    <message>
        <source>The password would cross the network unencrypted to %1. Use an https:// address, or tick “Allow unencrypted connection” if you trust every network between you and the server.</source>
        <translation>Das Passwort ginge unverschlüsselt über das Netz an %1. Verwenden Sie eine https://-Adresse, oder kreuzen Sie „Unverschlüsselte Verbindung erlauben“ an, wenn Sie jedem Netz zwischen Ihnen und dem Server vertrauen.</translation>
    </message>
    <message>
        <source>Allow unencrypted co&amp;nnection</source>
        <translation>U&amp;nverschlüsselte Verbindung erlauben</translation>
    </message>
    <message>
        <source>Put the user name and the password in their own fields, not in the server address.</source>
        <translation>Tragen Sie Benutzername und Passwort in ihre eigenen Felder ein, nicht in die Serveradresse.</translation>
    </message>
    <message>
        <source>The server address, the user name and the calendar may have at most %1 characters each.</source>
        <translation>Serveradresse, Benutzername und Kalender dürfen je höchstens %1 Zeichen haben.</translation>
    </message>
</context>
<context>
    <name>mindwick::AlarmPopup</name>
    <message>
        <source>Snooze &amp;5 minutes</source>
        <translation>&amp;5 Minuten schlummern</translation>
    </message>
    <message>
        <source>&amp;Snooze 15 minutes</source>
        <translation>15 &amp;Minuten schlummern</translation>
    </message>
    <message>
        <source>Snooze 1 &amp;hour</source>
        <translation>1 &amp;Stunde schlummern</translation>
    </message>
    <message>
        <source>Until &amp;tomorrow</source>
        <translation>&amp;Bis morgen</translation>
    </message>
</context>
<context>
    <name>mindwick::AwayWindow</name>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>While you were away</source>
        <translation>Während Sie weg waren</translation>
    </message>
</context>
<context>
    <name>mindwick::CalendarMenu</name>
    <message>
        <source>Importing %1…</source>
        <translation>%1 wird importiert…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Events read: %1</source>
        <translation>Gelesene Termine: %1</translation>
    </message>
    <message>
        <source>The import was cancelled.</source>
        <translation>Der Import wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>Übersprungen:</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more (see the details)</source>
        <translation>
            <numerusform>… und %n weiterer (siehe Details)</numerusform>
            <numerusform>… und %n weitere (siehe Details)</numerusform>
        </translation>
    </message>
    <message>
        <source>iCalendar files (*.ics *.ical *.ifb)</source>
        <translation>iCalendar-Dateien (*.ics *.ical *.ifb)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export reminders</source>
        <translation>Erinnerungen exportieren</translation>
    </message>
    <message>
        <source>Import events</source>
        <translation>Termine importieren</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Es wurde nichts importiert.</translation>
    </message>
    <message numerus="yes">
        <source>The import stopped after %n reminders: the table failed.</source>
        <translation>
            <numerusform>Der Import brach nach %n Erinnerung ab: die Tabelle versagte.</numerusform>
            <numerusform>Der Import brach nach %n Erinnerungen ab: die Tabelle versagte.</numerusform>
        </translation>
    </message>
    <message>
        <source>No reminder added from %1.</source>
        <translation>Keine Erinnerung aus %1 hinzugefügt.</translation>
    </message>
    <message numerus="yes">
        <source>%n reminders added from %1.</source>
        <translation>
            <numerusform>%n Erinnerung aus %1 hinzugefügt.</numerusform>
            <numerusform>%n Erinnerungen aus %1 hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Nothing was exported: the reminder table cannot be read.</source>
        <translation>Es wurde nichts exportiert: die Erinnerungstabelle kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Nothing was exported: %1 %2.</source>
        <translation>Es wurde nichts exportiert: %1 %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n reminders exported to %1.</source>
        <translation>
            <numerusform>%n Erinnerung nach %1 exportiert.</numerusform>
            <numerusform>%n Erinnerungen nach %1 exportiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>mindwick::ColorButton</name>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>mindwick::DatePickerDialog</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Arrow keys move the day, Page Up and Page Down the month; Enter chooses the day.</source>
        <translation>Pfeiltasten wechseln den Tag, Bild auf und Bild ab den Monat; die Eingabetaste wählt den Tag.</translation>
    </message>
</context>
<context>
    <name>mindwick::DesktopNotifier</name>
    <message>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
</context>
<context>
    <name>mindwick::DialogHost</name>
    <message>
        <source>Sound files (*.wav *.oga *.ogg)</source>
        <translation>Klangdateien (*.wav *.oga *.ogg)</translation>
    </message>
</context>
<context>
    <name>mindwick::EditingText</name>
    <message>
        <source>%1/%2/%3</source>
        <comment>date display: %1 month, %2 day, %3 year</comment>
        <translation>%2.%1.%3</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 min %2 sec</source>
        <translation>%1 Min. %2 Sek.</translation>
    </message>
</context>
<context>
    <name>mindwick::ExitConfirmDialog</name>
    <message>
        <source>The program needs to be running in order to perform properly.  Are you sure you want to exit? It is recommended that you choose &apos;No&apos;.</source>
        <translation>Das Programm muss laufen, um richtig zu arbeiten. Wirklich beenden? Es wird empfohlen, „Nein“ zu wählen.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>mindwick::HelpWindow</name>
    <message>
        <source>Mindwick Help</source>
        <translation>Mindwick-Hilfe</translation>
    </message>
</context>
<context>
    <name>mindwick::IncrementYears</name>
    <message>
        <source>You have already incremented the years.
This can only be done once.</source>
        <translation>Sie haben die Jahre bereits erhöht.
Das geht nur einmal.</translation>
    </message>
</context>
<context>
    <name>mindwick::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Increment reminder years</source>
        <translation>Jahre der Erinnerungen erhöhen</translation>
    </message>
    <message>
        <source>Sleep interval (seconds)</source>
        <translation>Prüfabstand (Sekunden)</translation>
    </message>
    <message>
        <source>Play sound file</source>
        <translation>Klangdatei abspielen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>The path of this sound file is too long.
Please choose a file whose full path has at most 127 characters.</source>
        <translation>Der Pfad dieser Klangdatei ist zu lang.
Bitte wählen Sie eine Datei, deren voller Pfad höchstens 127 Zeichen hat.</translation>
    </message>
    <message>
        <source>Moves this year&apos;s dated reminders that have come up to the same day next year</source>
        <translation>Verschiebt die schon gezeigten Erinnerungen dieses Jahres mit Datum auf denselben Tag im nächsten Jahr</translation>
    </message>
    <message>
        <source>Sleep interval</source>
        <translation>Prüfabstand</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>Klangdatei wählen</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Klangdatei</translation>
    </message>
    <message>
        <source>The background colour of the reminder window</source>
        <translation>Die Hintergrundfarbe des Erinnerungsfensters</translation>
    </message>
    <message>
        <source>Show desktop &amp;notifications</source>
        <translation>Desktop-&amp;Benachrichtigungen zeigen</translation>
    </message>
    <message>
        <source>The settings could not be written to
%1: %2</source>
        <comment>%1 the file, %2 why</comment>
        <translation>Die Einstellungen konnten nicht geschrieben werden in
%1: %2</translation>
    </message>
    <message>
        <source>The settings could not be written to
%1</source>
        <translation>Die Einstellungen konnten nicht geschrieben werden in
%1</translation>
    </message>
    <message>
        <source>All-day reminders at</source>
        <translation>Ganztägige Erinnerungen um</translation>
    </message>
    <message>
        <source>Calendar &amp;server…</source>
        <translation>Kalender&amp;server…</translation>
    </message>
    <message>
        <source>The calendar server the reminders are synchronised with</source>
        <translation>Der Kalenderserver, mit dem die Erinnerungen abgeglichen werden</translation>
    </message>
</context>
<context>
    <name>mindwick::ReminderEditDialog</name>
    <message>
        <source>Reminder message</source>
        <translation>Erinnerungstext</translation>
    </message>
    <message>
        <source>Specific date</source>
        <translation>Bestimmtes Datum</translation>
    </message>
    <message>
        <source>Day of month</source>
        <translation>Tag im Monat</translation>
    </message>
    <message>
        <source>Day of week</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <translation>Jeden Werktag</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Jeden Tag</translation>
    </message>
    <message>
        <source>Time of day</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>hh:mm AP</source>
        <comment>display format of the time of day</comment>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Invalid data! Please make sure all
fields are filled in correctly</source>
        <translation>Ungültige Angaben! Bitte prüfen Sie, ob alle
Felder richtig ausgefüllt sind</translation>
    </message>
    <message>
        <source>Do you want to save reminder?</source>
        <translation>Möchten Sie die Erinnerung speichern?</translation>
    </message>
    <message>
        <source>Invalid entry! Please correct</source>
        <translation>Ungültige Eingabe! Bitte korrigieren</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>The date of a specific-date reminder; the button beside it opens the calendar.</source>
        <translation>Das Datum einer Erinnerung mit bestimmtem Datum; die Schaltfläche daneben öffnet den Kalender.</translation>
    </message>
    <message>
        <source>Choose date</source>
        <translation>Datum wählen</translation>
    </message>
    <message>
        <source>A day number from 1 to 31</source>
        <translation>Eine Tageszahl von 1 bis 31</translation>
    </message>
    <message>
        <source>Repeat…</source>
        <translation>Wiederholen…</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>How a repeating reminder recurs; the button beside it opens the rule editor.</source>
        <translation>Wie sich eine wiederholte Erinnerung wiederholt; die Schaltfläche daneben öffnet den Regeleditor.</translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation>Regel bearbeiten</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Ganztägig</translation>
    </message>
    <message>
        <source>A whole-day reminder comes up at the time set in the options</source>
        <translation>Eine ganztägige Erinnerung erscheint zur Uhrzeit aus den Optionen</translation>
    </message>
    <message>
        <source>Warn before</source>
        <translation>Vorwarnung</translation>
    </message>
    <message>
        <source>15m, 1h, 1d</source>
        <translation>15m, 1h, 1d</translation>
    </message>
    <message>
        <source>Up to four earlier alarms, in minutes (m), hours (h) or days (d), separated by commas</source>
        <translation>Bis zu vier frühere Alarme, in Minuten (m), Stunden (h) oder Tagen (d), durch Kommas getrennt</translation>
    </message>
    <message>
        <source>Repeat until seen</source>
        <translation>Wiederholen bis gesehen</translation>
    </message>
    <message>
        <source>off</source>
        <comment>no repeat until seen</comment>
        <translation>aus</translation>
    </message>
    <message>
        <source> min</source>
        <comment>minutes of the repeat until seen</comment>
        <translation> Min.</translation>
    </message>
    <message>
        <source>Minutes between repeats of the sound and notification until the alarm is answered</source>
        <translation>Minuten zwischen den Wiederholungen von Ton und Benachrichtigung, bis der Alarm beantwortet ist</translation>
    </message>
    <message>
        <source>This reminder table is of an older form that cannot keep rules,
whole days or warnings. Mindwick moves it to the new form when it starts.</source>
        <translation>Diese Erinnerungstabelle hat eine ältere Form, die keine Regeln,
ganztägigen Erinnerungen oder Vorwarnungen halten kann. Mindwick bringt sie beim Start in die neue Form.</translation>
    </message>
</context>
<context>
    <name>mindwick::ReminderListDialog</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>H&amp;inzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>What day?</source>
        <translation>Welcher Tag?</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>O&amp;ptions</source>
        <translation>O&amp;ptionen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Brings back the reminders of the last Delete</source>
        <translation>Holt die Erinnerungen des letzten Löschens zurück</translation>
    </message>
    <message numerus="yes">
        <source>%n alarm(s) wait(s) until you close this list</source>
        <translation>
            <numerusform>%n Alarm wartet, bis Sie diese Liste schließen</numerusform>
            <numerusform>%n Alarme warten, bis Sie diese Liste schließen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n reminder(s)?</source>
        <translation>
            <numerusform>%n Erinnerung löschen?</numerusform>
            <numerusform>%n Erinnerungen löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>F2 changes the selected reminder; Delete deletes the selected reminders and Ctrl+Z brings them back; the context menu offers Import, Export, About and Exit.</source>
        <translation>F2 ändert die gewählte Erinnerung; Entf löscht die gewählten Erinnerungen, Strg+Z holt sie zurück; das Kontextmenü bietet Importieren, Exportieren, Über und Beenden.</translation>
    </message>
</context>
<context>
    <name>mindwick::RuleEditorDialog</name>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>Choose date</source>
        <translation>Datum wählen</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Repeat unit</source>
        <translation>Einheit der Wiederholung</translation>
    </message>
    <message>
        <source>On day</source>
        <translation>Am Tag</translation>
    </message>
    <message>
        <source>last</source>
        <comment>the last day of the month</comment>
        <translation>letzter</translation>
    </message>
    <message>
        <source>Day of month</source>
        <translation>Tag des Monats</translation>
    </message>
    <message>
        <source>On the</source>
        <translation>Am</translation>
    </message>
    <message>
        <source>first</source>
        <translation>ersten</translation>
    </message>
    <message>
        <source>second</source>
        <translation>zweiten</translation>
    </message>
    <message>
        <source>third</source>
        <translation>dritten</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>vierten</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>fünften</translation>
    </message>
    <message>
        <source>last</source>
        <comment>the last weekday of the month</comment>
        <translation>letzten</translation>
    </message>
    <message>
        <source>Which weekday of the month</source>
        <translation>Welcher Wochentag im Monat</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>No end</source>
        <translation>Kein Ende</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Choose end date</source>
        <translation>Enddatum wählen</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>How many times</source>
        <translation>Wie oft</translation>
    </message>
    <message>
        <source>The rule in words</source>
        <translation>Die Regel in Worten</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>mindwick::SyncRunner</name>
    <message>
        <source>Synced at %1</source>
        <translation>Abgeglichen um %1</translation>
    </message>
    <message>
        <source>Sync failed at %1: %2</source>
        <translation>Abgleich um %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>the server address &quot;%1&quot; is no http or https address</source>
        <translation>die Serveradresse „%1“ ist keine http- oder https-Adresse</translation>
    </message>
    <message>
        <source>the password file %1 %2</source>
        <translation>die Passwortdatei %1: %2</translation>
    </message>
    <message>
        <source>no password: no secret store is available; choose a password file in the calendar server&apos;s settings</source>
        <translation>kein Passwort: kein Schlüsselbund verfügbar; wählen Sie in den Einstellungen des Kalenderservers eine Passwortdatei</translation>
    </message>
    <message>
        <source>no password for %1 in the secret store%2</source>
        <translation>kein Passwort für %1 im Schlüsselbund%2</translation>
    </message>
</context>
<context>
    <name>mindwick::TableError</name>
    <message>
        <source>No error</source>
        <translation>Kein Fehler</translation>
    </message>
    <message>
        <source>QueryReset - out of memory</source>
        <translation>Abfrage zurücksetzen - zu wenig Speicher</translation>
    </message>
    <message>
        <source>Invalid column name</source>
        <translation>Ungültiger Spaltenname</translation>
    </message>
    <message>
        <source>Create error - file already exists</source>
        <translation>Fehler beim Anlegen - Datei existiert bereits</translation>
    </message>
    <message>
        <source>Open error - file could not be opened</source>
        <translation>Fehler beim Öffnen - Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Create error - out of memory</source>
        <translation>Fehler beim Anlegen - zu wenig Speicher</translation>
    </message>
    <message>
        <source>Open error - out of memory</source>
        <translation>Fehler beim Öffnen - zu wenig Speicher</translation>
    </message>
    <message>
        <source>Read error - ivalid record number</source>
        <translation>Lesefehler - ungültige Datensatznummer</translation>
    </message>
    <message>
        <source>Read error - record is deleted</source>
        <translation>Lesefehler - Datensatz ist gelöscht</translation>
    </message>
    <message>
        <source>Write error - record is locked</source>
        <translation>Schreibfehler - Datensatz ist gesperrt</translation>
    </message>
    <message>
        <source>Write error - invalid record number</source>
        <translation>Schreibfehler - ungültige Datensatznummer</translation>
    </message>
    <message>
        <source>Write error - record is deleted</source>
        <translation>Schreibfehler - Datensatz ist gelöscht</translation>
    </message>
    <message>
        <source>Delete error - record is locked</source>
        <translation>Fehler beim Löschen - Datensatz ist gesperrt</translation>
    </message>
    <message>
        <source>Delete error - invalid record number</source>
        <translation>Fehler beim Löschen - ungültige Datensatznummer</translation>
    </message>
    <message>
        <source>Delete error - record is already deleted</source>
        <translation>Fehler beim Löschen - Datensatz ist bereits gelöscht</translation>
    </message>
    <message>
        <source>Undelete error - record is locked</source>
        <translation>Fehler beim Wiederherstellen - Datensatz ist gesperrt</translation>
    </message>
    <message>
        <source>Undelete error - invalid record number</source>
        <translation>Fehler beim Wiederherstellen - ungültige Datensatznummer</translation>
    </message>
    <message>
        <source>Undelete error - record is not deleted</source>
        <translation>Fehler beim Wiederherstellen - Datensatz ist nicht gelöscht</translation>
    </message>
    <message>
        <source>Query error - can&apos;t query after SORT</source>
        <translation>Abfragefehler - nach SORT ist keine Abfrage möglich</translation>
    </message>
    <message>
        <source>Query error - invalid column name</source>
        <translation>Abfragefehler - ungültiger Spaltenname</translation>
    </message>
    <message>
        <source>Query error - invalid operator</source>
        <translation>Abfragefehler - ungültiger Operator</translation>
    </message>
    <message>
        <source>Query error - out of memory</source>
        <translation>Abfragefehler - zu wenig Speicher</translation>
    </message>
    <message>
        <source>Query error - CONTAINS is only valid for STRINGS</source>
        <translation>Abfragefehler - CONTAINS gilt nur für STRINGS</translation>
    </message>
    <message>
        <source>Query error - A NEW query must precede an OR or AND query</source>
        <translation>Abfragefehler - vor einer OR- oder AND-Abfrage muss eine NEW-Abfrage stehen</translation>
    </message>
    <message>
        <source>Sort error - invalid column name</source>
        <translation>Sortierfehler - ungültiger Spaltenname</translation>
    </message>
    <message>
        <source>Sort error - out of memory</source>
        <translation>Sortierfehler - zu wenig Speicher</translation>
    </message>
    <message>
        <source>Load error - unable to open file</source>
        <translation>Ladefehler - Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Load error - invalid input data format</source>
        <translation>Ladefehler - ungültiges Format der Eingabedaten</translation>
    </message>
    <message>
        <source>Load error - out of memory</source>
        <translation>Ladefehler - zu wenig Speicher</translation>
    </message>
    <message>
        <source>Export error - unable to open output file</source>
        <translation>Exportfehler - Ausgabedatei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Export error - out of memory</source>
        <translation>Exportfehler - zu wenig Speicher</translation>
    </message>
    <message>
        <source>Update error - no record to update</source>
        <translation>Aktualisierungsfehler - kein Datensatz zum Aktualisieren</translation>
    </message>
    <message>
        <source>QueryUpdate error - invalid set statement</source>
        <translation>Fehler bei der Abfrageaktualisierung - ungültige SET-Anweisung</translation>
    </message>
    <message>
        <source>QueryUpdate error - invalid column name</source>
        <translation>Fehler bei der Abfrageaktualisierung - ungültiger Spaltenname</translation>
    </message>
    <message>
        <source>QueryUpdate error - can only SET strings</source>
        <translation>Fehler bei der Abfrageaktualisierung - SET nur für Zeichenketten möglich</translation>
    </message>
    <message>
        <source>QueryUpdate error - out of memory</source>
        <translation>Fehler bei der Abfrageaktualisierung - zu wenig Speicher</translation>
    </message>
    <message>
        <source>Lock error - record is deleted</source>
        <translation>Sperrfehler - Datensatz ist gelöscht</translation>
    </message>
    <message>
        <source>Lock error - invalid record number</source>
        <translation>Sperrfehler - ungültige Datensatznummer</translation>
    </message>
    <message>
        <source>Lock error - record is already locked</source>
        <translation>Sperrfehler - Datensatz ist bereits gesperrt</translation>
    </message>
    <message>
        <source>UnLock error - record is deleted</source>
        <translation>Fehler beim Entsperren - Datensatz ist gelöscht</translation>
    </message>
    <message>
        <source>UnLock error - invalid record number</source>
        <translation>Fehler beim Entsperren - ungültige Datensatznummer</translation>
    </message>
    <message>
        <source>UnLock error - record isn&apos;t already locked</source>
        <translation>Fehler beim Entsperren - Datensatz ist nicht gesperrt</translation>
    </message>
    <message>
        <source>IsLocked error - record is deleted</source>
        <translation>Fehler bei der Sperrprüfung - Datensatz ist gelöscht</translation>
    </message>
    <message>
        <source>IsLocked error - invalid record number</source>
        <translation>Fehler bei der Sperrprüfung - ungültige Datensatznummer</translation>
    </message>
    <message>
        <source>SetReadCache error - out of memory</source>
        <translation>Fehler beim Lesepuffer - zu wenig Speicher</translation>
    </message>
    <message>
        <source>Compress error - out of memory</source>
        <translation>Fehler beim Verdichten - zu wenig Speicher</translation>
    </message>
    <message>
        <source>Compress error - unable to rename</source>
        <translation>Fehler beim Verdichten - Umbenennen nicht möglich</translation>
    </message>
    <message>
        <source>Compress error - unable to delete temp db</source>
        <translation>Fehler beim Verdichten - temporäre Tabelle kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Compress error - unable to open temp file</source>
        <translation>Fehler beim Verdichten - temporäre Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Create error - invalid column definition</source>
        <translation>Fehler beim Anlegen - ungültige Spaltendefinition</translation>
    </message>
    <message>
        <source>Create error - file could not be created</source>
        <translation>Fehler beim Anlegen - Datei konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Read error - unable to read file</source>
        <translation>Lesefehler - Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Write error - unable to access file</source>
        <translation>Schreibfehler - kein Zugriff auf die Datei</translation>
    </message>
    <message>
        <source>Delete error - unable to access file</source>
        <translation>Fehler beim Löschen - kein Zugriff auf die Datei</translation>
    </message>
    <message>
        <source>Append error - no open file</source>
        <translation>Fehler beim Anhängen - keine Datei geöffnet</translation>
    </message>
    <message>
        <source>Append error - unable to write file</source>
        <translation>Fehler beim Anhängen - Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Compress error - unable to write temp file</source>
        <translation>Fehler beim Verdichten - temporäre Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Query error - word or text too long</source>
        <translation>Abfragefehler - Wort oder Text zu lang</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>mindwick::TableFailure</name>
    <message>
        <source>Mindwick cannot write %1:
%2
The reminders are shown, but cannot be changed.</source>
        <comment>%1 the file name, %2 why (for example: Read-only file system)</comment>
        <translation>Mindwick kann %1 nicht schreiben:
%2
Die Erinnerungen werden angezeigt, können aber nicht geändert werden.</translation>
    </message>
    <message>
        <source>Mindwick cannot read %1:
%2</source>
        <comment>%1 the file name, %2 why</comment>
        <translation>Mindwick kann %1 nicht lesen:
%2</translation>
    </message>
    <message>
        <source>The reminder could not be saved.</source>
        <translation>Die Erinnerung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The reminder could not be deleted.</source>
        <translation>Die Erinnerung konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The reminder table could not be tidied up.</source>
        <translation>Die Erinnerungstabelle konnte nicht aufgeräumt werden.</translation>
    </message>
    <message>
        <source>The years could not be incremented.</source>
        <translation>Die Jahre konnten nicht erhöht werden.</translation>
    </message>
    <message>
        <source>The years were incremented only in part; please try again.</source>
        <translation>Die Jahre wurden nur zum Teil erhöht; bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The deleted reminders could not be brought back.</source>
        <translation>Die gelöschten Erinnerungen konnten nicht zurückgeholt werden.</translation>
    </message>
    <message>
        <source>Mindwick cannot read %1: the file is damaged. Mindwick leaves it as it is.
mindwick-table info %2 shows what is wrong with it.</source>
        <comment>%1 the file name, %2 its full path</comment>
        <translation>Mindwick kann %1 nicht lesen: Die Datei ist beschädigt. Mindwick lässt sie unverändert.
mindwick-table info %2 zeigt, was mit ihr nicht stimmt.</translation>
    </message>
    <message>
        <source>A copy from before the last tidy-up is at hand: %1</source>
        <comment>%1 the copy&apos;s full path</comment>
        <translation>Eine Kopie von vor dem letzten Aufräumen liegt bereit: %1</translation>
    </message>
</context>
<context>
    <name>mindwick::TrayWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit reminders</source>
        <translation>Erinnerungen &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;About Mindwick...</source>
        <translation>Über &amp;Mindwick...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Be&amp;enden</translation>
    </message>
    <message>
        <source>Mindwick - right click for menu</source>
        <translation>Mindwick - Rechtsklick für das Menü</translation>
    </message>
    <message>
        <source>Sorry, the database is currently in use!
Please try again in a few seconds</source>
        <translation>Die Datenbank wird gerade benutzt!
Bitte versuchen Sie es in einigen Sekunden erneut</translation>
    </message>
    <message>
        <source>Please close the edit dialog first.</source>
        <translation>Bitte schließen Sie zuerst das Bearbeitungsfenster.</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importieren…</translation>
    </message>
    <message>
        <source>Ex&amp;port…</source>
        <translation>E&amp;xportieren…</translation>
    </message>
    <message>
        <source>Mindwick runs in the background</source>
        <translation>Mindwick läuft im Hintergrund</translation>
    </message>
    <message>
        <source>There is no system tray here. Alarms still pop up. To edit your reminders, start Mindwick again from the applications menu, or run mindwick --edit.</source>
        <translation>Hier gibt es keinen Infobereich. Erinnerungen erscheinen trotzdem. Um Ihre Erinnerungen zu bearbeiten, starten Sie Mindwick erneut aus dem Anwendungsmenü oder führen Sie mindwick --edit aus.</translation>
    </message>
    <message>
        <source>The snooze could not be stored (%1).</source>
        <translation>Das Schlummern konnte nicht gespeichert werden (%1).</translation>
    </message>
    <message>
        <source>Close the reminder list first.</source>
        <translation>Schließen Sie zuerst die Erinnerungsliste.</translation>
    </message>
    <message numerus="yes">
        <source>%n reminder(s) changed here and on the calendar server. The server&apos;s version is kept; yours is kept as &quot;Conflict copy: …&quot;.</source>
        <translation>
            <numerusform>Eine Erinnerung wurde hier und auf dem Kalenderserver geändert. Die Version des Servers bleibt; Ihre bleibt als „Conflict copy: …“ erhalten.</numerusform>
            <numerusform>%n Erinnerungen wurden hier und auf dem Kalenderserver geändert. Die Versionen des Servers bleiben; Ihre bleiben als „Conflict copy: …“ erhalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Calendar sync</source>
        <translation>Kalenderabgleich</translation>
    </message>
    <message>
        <source>&amp;Sync now</source>
        <translation>Jetzt &amp;abgleichen</translation>
    </message>
</context>
</TS>
