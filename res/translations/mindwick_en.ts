<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>mindwick::CalendarMenu</name>
    <message numerus="yes">
        <source>… and %n more (see the details)</source>
        <translation>
            <numerusform>… and %n more (see the details)</numerusform>
            <numerusform>… and %n more (see the details)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The import stopped after %n reminders: the table failed.</source>
        <translation>
            <numerusform>The import stopped after %n reminder: the table failed.</numerusform>
            <numerusform>The import stopped after %n reminders: the table failed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reminders added from %1.</source>
        <translation>
            <numerusform>%n reminder added from %1.</numerusform>
            <numerusform>%n reminders added from %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reminders exported to %1.</source>
        <translation>
            <numerusform>%n reminder exported to %1.</numerusform>
            <numerusform>%n reminders exported to %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>mindwick::EditingText</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconds</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minutes</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>mindwick::ReminderListDialog</name>
    <message numerus="yes">
        <source>%n alarm(s) wait(s) until you close this list</source>
        <translation>
            <numerusform>%n alarm waits until you close this list</numerusform>
            <numerusform>%n alarms wait until you close this list</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n reminder(s)?</source>
        <translation>
            <numerusform>Delete %n reminder?</numerusform>
            <numerusform>Delete %n reminders?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>mindwick::TrayWindow</name>
    <message numerus="yes">
        <source>%n reminder(s) changed here and on the calendar server. The server&apos;s version is kept; yours is kept as &quot;Conflict copy: …&quot;.</source>
        <translation>
            <numerusform>A reminder was changed here and on the calendar server. The server&apos;s version is kept; yours is kept as &quot;Conflict copy: …&quot;.</numerusform>
            <numerusform>%n reminders were changed here and on the calendar server. The server&apos;s versions are kept; yours are kept as &quot;Conflict copy: …&quot;.</numerusform>
        </translation>
    </message>
</context>
</TS>
