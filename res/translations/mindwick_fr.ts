<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ImportWords</name>
    <message>
        <source>its rule cannot be kept: %1</source>
        <comment>%1 what is wrong with the rule, in English</comment>
        <translation>sa règle ne peut pas être conservée : %1</translation>
    </message>
    <message>
        <source>it skips more days to come (EXDATE) than Mindwick keeps (14), so it would fire on some</source>
        <translation>il exclut plus de jours à venir (EXDATE) que Mindwick n’en garde (14), il sonnerait donc certains de ces jours</translation>
    </message>
    <message>
        <source>its last occurrence is past, so it would never come up</source>
        <translation>sa dernière occurrence est passée, il ne viendrait donc jamais</translation>
    </message>
    <message>
        <source>its time zone %1 has no IANA name, and its local time moves through the year, so it cannot be followed</source>
        <comment>%1 the zone&apos;s name</comment>
        <translation>son fuseau horaire %1 n’a pas de nom IANA et son heure locale change au cours de l’année, il ne peut donc pas être suivi</translation>
    </message>
    <message>
        <source>the table is of the old form, which keeps no rules, whole days or warnings</source>
        <translation>la table est de l’ancienne forme, qui ne garde ni règles, ni journées entières, ni avertissements</translation>
    </message>
    <message>
        <source>it is damaged: %1</source>
        <comment>%1 the calendar library&apos;s message, in English</comment>
        <translation>il est endommagé : %1</translation>
    </message>
    <message>
        <source>every %1 seconds</source>
        <translation>toutes les %1 secondes</translation>
    </message>
    <message>
        <source>every %1 minutes</source>
        <translation>toutes les %1 minutes</translation>
    </message>
    <message>
        <source>every %1 hours</source>
        <translation>toutes les %1 heures</translation>
    </message>
    <message>
        <source>every %1 days</source>
        <translation>tous les %1 jours</translation>
    </message>
    <message>
        <source>every %1 weeks</source>
        <translation>toutes les %1 semaines</translation>
    </message>
    <message>
        <source>every %1 months</source>
        <translation>tous les %1 mois</translation>
    </message>
    <message>
        <source>every %1 years</source>
        <translation>tous les %1 ans</translation>
    </message>
    <message>
        <source>every second</source>
        <translation>chaque seconde</translation>
    </message>
    <message>
        <source>every minute</source>
        <translation>chaque minute</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>chaque heure</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>chaque jour</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>chaque semaine</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>chaque mois</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>chaque année</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a skipped event; %1 its quoted name, %2 why</comment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 is not a Mindwick recurrence</source>
        <comment>%1 the calendar&apos;s rule</comment>
        <translation>%1 n’est pas une répétition de Mindwick</translation>
    </message>
    <message>
        <source>its time zone %1 is unknown</source>
        <comment>%1 the zone&apos;s name</comment>
        <translation>son fuseau horaire %1 est inconnu</translation>
    </message>
    <message>
        <source>it is no valid reminder: %1</source>
        <comment>%1 the rule it breaks</comment>
        <translation>ce n’est pas un rappel valide : %1</translation>
    </message>
    <message>
        <source>it has no start</source>
        <translation>il n’a pas de début</translation>
    </message>
    <message>
        <source>its start is not a date and time</source>
        <translation>son début n’est pas une date avec une heure</translation>
    </message>
    <message>
        <source>its start cannot be moved into local time</source>
        <translation>son début ne peut pas être converti en heure locale</translation>
    </message>
    <message>
        <source>its year is outside 1 to 9999</source>
        <translation>son année n’est pas comprise entre 1 et 9999</translation>
    </message>
    <message>
        <source>it changes one occurrence of a recurring event (RECURRENCE-ID)</source>
        <translation>il modifie une occurrence d’un événement répété (RECURRENCE-ID)</translation>
    </message>
    <message>
        <source>it has extra dates (RDATE), which Mindwick cannot keep</source>
        <translation>il a des dates en plus (RDATE), que Mindwick ne peut pas garder</translation>
    </message>
    <message>
        <source>several recurrence rules are not a Mindwick recurrence</source>
        <translation>plusieurs règles de répétition ne sont pas une répétition de Mindwick</translation>
    </message>
    <message>
        <source>its recurrence has exceptions (EXRULE), which Mindwick cannot keep</source>
        <translation>sa répétition a des exceptions (EXRULE), que Mindwick ne peut pas garder</translation>
    </message>
    <message>
        <source>it is cancelled</source>
        <translation>il est annulé</translation>
    </message>
    <message>
        <source>it has no summary</source>
        <translation>il n’a pas de titre</translation>
    </message>
    <message>
        <source>it was imported before</source>
        <translation>il a déjà été importé</translation>
    </message>
    <message>
        <source>it is in the table already</source>
        <translation>il est déjà dans la table</translation>
    </message>
    <message>
        <source>not a reminder table</source>
        <translation>ce n’est pas une table de rappels</translation>
    </message>
    <message>
        <source>its day is past, so it would never come up</source>
        <translation>son jour est passé, il ne viendrait donc jamais</translation>
    </message>
</context>
<context>
    <name>ReminderWords</name>
    <message>
        <source>Sun</source>
        <comment>weekday</comment>
        <translation>dim.</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>weekday</comment>
        <translation>lun.</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>weekday</comment>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>weekday</comment>
        <translation>mer.</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>weekday</comment>
        <translation>jeu.</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>weekday</comment>
        <translation>ven.</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>weekday</comment>
        <translation>sam.</translation>
    </message>
    <message>
        <source>Sundays</source>
        <translation>Le dimanche</translation>
    </message>
    <message>
        <source>Mondays</source>
        <translation>Le lundi</translation>
    </message>
    <message>
        <source>Tuesdays</source>
        <translation>Le mardi</translation>
    </message>
    <message>
        <source>Wednesdays</source>
        <translation>Le mercredi</translation>
    </message>
    <message>
        <source>Thursdays</source>
        <translation>Le jeudi</translation>
    </message>
    <message>
        <source>Fridays</source>
        <translation>Le vendredi</translation>
    </message>
    <message>
        <source>Saturdays</source>
        <translation>Le samedi</translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>month</comment>
        <translation>janv.</translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>month</comment>
        <translation>févr.</translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>month</comment>
        <translation>mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>month</comment>
        <translation>avr.</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month</comment>
        <translation>mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <comment>month</comment>
        <translation>juin</translation>
    </message>
    <message>
        <source>Jul</source>
        <comment>month</comment>
        <translation>juil.</translation>
    </message>
    <message>
        <source>Aug</source>
        <comment>month</comment>
        <translation>août</translation>
    </message>
    <message>
        <source>Sep</source>
        <comment>month</comment>
        <translation>sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>month</comment>
        <translation>oct.</translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>month</comment>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>month</comment>
        <translation>déc.</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>any other day</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1st</source>
        <comment>day 1</comment>
        <translation>%1er</translation>
    </message>
    <message>
        <source>%1nd</source>
        <comment>day 2</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1rd</source>
        <comment>day 3</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 4</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 5</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 6</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 7</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 8</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 9</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 10</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 11</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 12</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 13</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 14</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 15</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 16</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 17</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 18</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 19</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 20</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1st</source>
        <comment>day 21</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1nd</source>
        <comment>day 22</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1rd</source>
        <comment>day 23</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 24</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 25</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 26</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 27</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 28</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 29</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>day 30</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1st</source>
        <comment>day 31</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>En semaine</translation>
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
        <translation>Tous les %1</translation>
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
        <translation>%1  %3 %2 %4, %5</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <comment>alarm line of a missed alarm; %1 the alarm line</comment>
        <translation>Manqué : %1</translation>
    </message>
    <message>
        <source>(snoozed) %1</source>
        <comment>alarm line of a snoozed alarm; %1 the alarm line</comment>
        <translation>(répété) %1</translation>
    </message>
    <message>
        <source>In 1 minute: %1</source>
        <comment>warning ahead; %1 the alarm line of the coming alarm</comment>
        <translation>Dans 1 minute : %1</translation>
    </message>
    <message>
        <source>In %1 minutes: %2</source>
        <comment>warning ahead; %1 minutes left (2 or more), %2 the coming alarm line</comment>
        <translation>Dans %1 minutes : %2</translation>
    </message>
    <message>
        <source>In 1 hour: %1</source>
        <comment>warning ahead; %1 the alarm line of the coming alarm</comment>
        <translation>Dans 1 heure : %1</translation>
    </message>
    <message>
        <source>In %1 hours: %2</source>
        <comment>warning ahead; %1 hours left (2 to 23), %2 the coming alarm line</comment>
        <translation>Dans %1 heures : %2</translation>
    </message>
    <message>
        <source>Due %1</source>
        <comment>warning ahead, a day or more before; %1 the coming alarm line</comment>
        <translation>Prévu %1</translation>
    </message>
    <message>
        <source>Mindwick cannot read %1: %2</source>
        <comment>tray tooltip; %1 the file name, %2 why</comment>
        <translation>Mindwick ne peut pas lire %1 : %2</translation>
    </message>
    <message>
        <source>Mindwick cannot write %1: %2</source>
        <comment>tray tooltip; %1 the file name, %2 why</comment>
        <translation>Mindwick ne peut pas écrire %1 : %2</translation>
    </message>
    <message>
        <source>it holds no reminder rows</source>
        <translation>il ne contient aucune ligne de rappel</translation>
    </message>
    <message>
        <source>the file is damaged; mindwick-table info %1 says what is wrong</source>
        <comment>tray tooltip&apos;s why; %1 the file name</comment>
        <translation>le fichier est endommagé ; mindwick-table info %1 dit ce qui ne va pas</translation>
    </message>
    <message>
        <source>it is no snooze table</source>
        <translation>ce n’est pas une table de répétitions</translation>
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
        <translation>Dernier</translation>
    </message>
    <message>
        <source>First</source>
        <comment>rule: the first weekday of a month, leading the text</comment>
        <translation>Premier</translation>
    </message>
    <message>
        <source>Second</source>
        <comment>rule: the second weekday of a month, leading the text</comment>
        <translation>Deuxième</translation>
    </message>
    <message>
        <source>Third</source>
        <comment>rule: the third weekday of a month, leading the text</comment>
        <translation>Troisième</translation>
    </message>
    <message>
        <source>Fourth</source>
        <comment>rule: the fourth weekday of a month, leading the text</comment>
        <translation>Quatrième</translation>
    </message>
    <message>
        <source>Fifth</source>
        <comment>rule: the fifth weekday of a month, leading the text</comment>
        <translation>Cinquième</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>rule: a weekday&apos;s place past the fifth; %1 the ordinal</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 last</source>
        <comment>rule: a place counted from the end; %1 the place</comment>
        <translation>%1 en partant de la fin</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>rule: %1 the place (Last), %2 the weekday (Fri)</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>weekday</source>
        <comment>rule: any of Monday to Friday, after a place</comment>
        <translation>jour ouvré</translation>
    </message>
    <message>
        <source>last day</source>
        <comment>rule: the last day of the month</comment>
        <translation>dernier jour</translation>
    </message>
    <message>
        <source>%1 last day</source>
        <comment>rule: a day counted from the month&apos;s end; %1 ordinal</comment>
        <translation>%1 jour avant la fin</translation>
    </message>
    <message>
        <source>Daily</source>
        <comment>rule</comment>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Every %1 days</source>
        <comment>rule; %1 the number, 2 and up</comment>
        <translation>Tous les %1 jours</translation>
    </message>
    <message>
        <source>Every %1 weeks on %2</source>
        <comment>rule; %1 the number, %2 the weekdays</comment>
        <translation>Toutes les %1 semaines le %2</translation>
    </message>
    <message>
        <source>Every month on the %1</source>
        <comment>rule; %1 the days of the month</comment>
        <translation>Chaque mois le %1</translation>
    </message>
    <message>
        <source>Every %1 months on the %2</source>
        <comment>rule; %1 the number, %2 the days of the month</comment>
        <translation>Tous les %1 mois le %2</translation>
    </message>
    <message>
        <source>%1 of the month</source>
        <comment>rule; %1 the weekdays with their places</comment>
        <translation>%1 du mois</translation>
    </message>
    <message>
        <source>%1 of every %2 month</source>
        <comment>rule; %1 the weekdays with their places, %2 the number as an ordinal, %3 the plain number</comment>
        <translation>%1 du mois, tous les %3 mois</translation>
    </message>
    <message>
        <source>Every year on %1</source>
        <comment>rule; %1 the days of the year</comment>
        <translation>Chaque année le %1</translation>
    </message>
    <message>
        <source>Every %1 years on %2</source>
        <comment>rule; %1 the number, %2 the days of the year</comment>
        <translation>Tous les %1 ans le %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>rule; %1 the weekdays with their places, %2 the months</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 of %2, every %3 years</source>
        <comment>rule; %1 the weekdays with their places, %2 the months, %3 the number</comment>
        <translation>%1 de %2, tous les %3 ans</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <comment>rule; %1 the rule, %2 the months it keeps to</comment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1, %2 times</source>
        <comment>rule; %1 the rule, %2 the count, 2 and up</comment>
        <translation>%1, %2 fois</translation>
    </message>
    <message>
        <source>%1, once</source>
        <comment>rule; %1 the rule, which comes up once</comment>
        <translation>%1, une fois</translation>
    </message>
    <message>
        <source>%1 until %2</source>
        <comment>rule; %1 the rule, %2 its last day, a date</comment>
        <translation>%1 jusqu’au %2</translation>
    </message>
    <message>
        <source>%1, and more</source>
        <comment>rule; %1 the rule, which has further parts</comment>
        <translation>%1 et plus</translation>
    </message>
</context>
<context>
    <name>mindwick::AboutDialog</name>
    <message>
        <source>About Mindwick</source>
        <translation>À propos de Mindwick</translation>
    </message>
    <message>
        <source>A reminder clock for the tray.</source>
        <translation>Une horloge de rappels dans la barre.</translation>
    </message>
    <message>
        <source>Pops up each reminder when due.</source>
        <translation>Affiche chaque rappel à son heure.</translation>
    </message>
    <message>
        <source>Double-click the clock to edit.</source>
        <translation>Double-clic sur l’horloge : modifier.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Mindwick!, Version %1</source>
        <translation>Mindwick!, version %1</translation>
    </message>
</context>
<context>
    <name>mindwick::AccountDialog</name>
    <message>
        <source>Calendar server</source>
        <translation>Serveur d&apos;agenda</translation>
    </message>
    <message>
        <source>Server &amp;address:</source>
        <translation>&amp;Adresse du serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Adresse du serveur</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>Nom d&apos;&amp;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Mot de &amp;passe&#xa0;:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>&amp;Calendar:</source>
        <translation>A&amp;genda&#xa0;:</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>&amp;Find calendars</source>
        <translation>&amp;Chercher les agendas</translation>
    </message>
    <message>
        <source>Create “Mindwick”</source>
        <translation>Créer «&#xa0;Mindwick&#xa0;»</translation>
    </message>
    <message>
        <source>State of the search</source>
        <translation>État de la recherche</translation>
    </message>
    <message>
        <source>Sends the password over plain http to a server that is not this computer</source>
        <translation>Envoie le mot de passe en http simple à un serveur qui n&apos;est pas cet ordinateur</translation>
    </message>
    <message>
        <source>Sync &amp;every</source>
        <translation>Synchroniser &amp;toutes les</translation>
    </message>
    <message>
        <source>Sync every N minutes</source>
        <translation>Synchroniser toutes les N minutes</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>&amp;Keep the password in a file readable by you alone</source>
        <translation>Garder le mot de passe dans un &amp;fichier lisible par vous seul</translation>
    </message>
    <message>
        <source>&amp;Remove account</source>
        <translation>&amp;Retirer le compte</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>(stored; type to change)</source>
        <translation>(enregistré&#xa0;; tapez pour changer)</translation>
    </message>
    <message>
        <source>The server address must begin with https:// (or http://) and name the server, as in https://dav.example.org/.</source>
        <translation>L&apos;adresse du serveur doit commencer par https:// (ou http://) et nommer le serveur, comme https://dav.example.org/.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>The calendars could not be listed: %1</source>
        <translation>Les agendas n&apos;ont pas pu être listés&#xa0;: %1</translation>
    </message>
    <message>
        <source>The server has no calendar for reminders yet. Create one named “Mindwick”?</source>
        <translation>Le serveur n&apos;a pas encore d&apos;agenda pour les rappels. En créer un nommé «&#xa0;Mindwick&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Calendars found: %1</source>
        <translation>Agendas trouvés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Making the calendar…</source>
        <translation>Création de l&apos;agenda…</translation>
    </message>
    <message>
        <source>The calendar could not be made: %1</source>
        <translation>L&apos;agenda n&apos;a pas pu être créé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The calendar “Mindwick” was made.</source>
        <translation>L&apos;agenda «&#xa0;Mindwick&#xa0;» a été créé.</translation>
    </message>
    <message>
        <source>Enter the password of this account.</source>
        <translation>Saisissez le mot de passe de ce compte.</translation>
    </message>
    <message>
        <source>The password could not be written to
%1: %2</source>
        <comment>%1 the file, %2 why</comment>
        <translation>Le mot de passe n&apos;a pas pu être écrit dans
%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No secret store runs on this desktop, so the password cannot be kept. Start one (such as GNOME Keyring) and press Ok again.</source>
        <translation>Aucun trousseau de secrets ne tourne sur ce bureau, le mot de passe ne peut donc pas être gardé. Lancez-en un (comme GNOME Keyring) et appuyez de nouveau sur OK.</translation>
    </message>
    <message>
        <source>No secret store runs on this desktop. Tick “Keep the password in a file readable by you alone” to keep it in a file beside the settings, or start a secret store (such as GNOME Keyring) and press Ok again.</source>
        <translation>Aucun trousseau de secrets ne tourne sur ce bureau. Cochez «&#xa0;Garder le mot de passe dans un fichier lisible par vous seul&#xa0;» pour le garder dans un fichier à côté des réglages, ou lancez un trousseau (comme GNOME Keyring) et appuyez de nouveau sur OK.</translation>
    </message>
    <message>
        <source>The password could not be kept in the secret store: %1</source>
        <translation>Le mot de passe n&apos;a pas pu être gardé dans le trousseau&#xa0;: %1</translation>
    </message>
    <message>
        <source>Enter the server address, or press “Remove account” to stop synchronising.</source>
        <translation>Saisissez l&apos;adresse du serveur, ou appuyez sur «&#xa0;Retirer le compte&#xa0;» pour arrêter la synchronisation.</translation>
    </message>
    <message>
        <source>Remove the calendar server account? The reminders stay on this computer; they are no longer synchronised.</source>
        <translation>Retirer le compte du serveur d&apos;agenda&#xa0;? Les rappels restent sur cet ordinateur&#xa0;; ils ne sont plus synchronisés.</translation>
    </message>
    <message>
        <source>The password would cross the network unencrypted to %1. Use an https:// address, or tick “Allow unencrypted connection” if you trust every network between you and the server.</source>
        <translation>Le mot de passe traverserait le réseau sans chiffrement jusqu&apos;à %1. Utilisez une adresse https://, ou cochez «&#xa0;Autoriser une connexion non chiffrée&#xa0;» si vous faites confiance à chaque réseau entre vous et le serveur.</translation>
    </message>
    <message>
        <source>Allow unencrypted co&amp;nnection</source>
        <translation>Autoriser une connexion &amp;non chiffrée</translation>
    </message>
    <message>
        <source>Put the user name and the password in their own fields, not in the server address.</source>
        <translation>Saisissez le nom d&apos;utilisateur et le mot de passe dans leurs propres champs, pas dans l&apos;adresse du serveur.</translation>
    </message>
    <message>
        <source>The server address, the user name and the calendar may have at most %1 characters each.</source>
        <translation>L&apos;adresse du serveur, le nom d&apos;utilisateur et l&apos;agenda peuvent avoir au plus %1 caractères chacun.</translation>
    </message>
</context>
<context>
    <name>mindwick::AlarmPopup</name>
    <message>
        <source>Snooze &amp;5 minutes</source>
        <translation>Répéter dans &amp;5 minutes</translation>
    </message>
    <message>
        <source>&amp;Snooze 15 minutes</source>
        <translation>Répéter dans 15 &amp;minutes</translation>
    </message>
    <message>
        <source>Snooze 1 &amp;hour</source>
        <translation>Répéter dans 1 &amp;heure</translation>
    </message>
    <message>
        <source>Until &amp;tomorrow</source>
        <translation>Jusqu’à &amp;demain</translation>
    </message>
</context>
<context>
    <name>mindwick::AwayWindow</name>
    <message>
        <source>Due</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>While you were away</source>
        <translation>Pendant votre absence</translation>
    </message>
</context>
<context>
    <name>mindwick::CalendarMenu</name>
    <message>
        <source>Importing %1…</source>
        <translation>Importation de %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Events read: %1</source>
        <translation>Événements lus : %1</translation>
    </message>
    <message>
        <source>The import was cancelled.</source>
        <translation>L’importation a été annulée.</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>Ignorés :</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more (see the details)</source>
        <translation>
            <numerusform>… et %n autre (voir les détails)</numerusform>
            <numerusform>… et %n autres (voir les détails)</numerusform>
        </translation>
    </message>
    <message>
        <source>iCalendar files (*.ics *.ical *.ifb)</source>
        <translation>Fichiers iCalendar (*.ics *.ical *.ifb)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export reminders</source>
        <translation>Exporter les rappels</translation>
    </message>
    <message>
        <source>Import events</source>
        <translation>Importer des événements</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Rien n’a été importé.</translation>
    </message>
    <message numerus="yes">
        <source>The import stopped after %n reminders: the table failed.</source>
        <translation>
            <numerusform>L’importation s’est arrêtée après %n rappel : la table a échoué.</numerusform>
            <numerusform>L’importation s’est arrêtée après %n rappels : la table a échoué.</numerusform>
        </translation>
    </message>
    <message>
        <source>No reminder added from %1.</source>
        <translation>Aucun rappel ajouté depuis %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n reminders added from %1.</source>
        <translation>
            <numerusform>%n rappel ajouté depuis %1.</numerusform>
            <numerusform>%n rappels ajoutés depuis %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importation</translation>
    </message>
    <message>
        <source>Nothing was exported: the reminder table cannot be read.</source>
        <translation>Rien n’a été exporté : la table des rappels ne peut pas être lue.</translation>
    </message>
    <message>
        <source>Nothing was exported: %1 %2.</source>
        <translation>Rien n’a été exporté : %1 %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n reminders exported to %1.</source>
        <translation>
            <numerusform>%n rappel exporté vers %1.</numerusform>
            <numerusform>%n rappels exportés vers %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportation</translation>
    </message>
</context>
<context>
    <name>mindwick::ColorButton</name>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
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
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Arrow keys move the day, Page Up and Page Down the month; Enter chooses the day.</source>
        <translation>Les flèches changent de jour, Page précédente et Page suivante de mois ; Entrée choisit le jour.</translation>
    </message>
</context>
<context>
    <name>mindwick::DesktopNotifier</name>
    <message>
        <source>Snooze</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>mindwick::DialogHost</name>
    <message>
        <source>Sound files (*.wav *.oga *.ogg)</source>
        <translation>Fichiers son (*.wav *.oga *.ogg)</translation>
    </message>
</context>
<context>
    <name>mindwick::EditingText</name>
    <message>
        <source>%1/%2/%3</source>
        <comment>date display: %1 month, %2 day, %3 year</comment>
        <translation>%2/%1/%3</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 min %2 sec</source>
        <translation>%1 min %2 s</translation>
    </message>
</context>
<context>
    <name>mindwick::ExitConfirmDialog</name>
    <message>
        <source>The program needs to be running in order to perform properly.  Are you sure you want to exit? It is recommended that you choose &apos;No&apos;.</source>
        <translation>Le programme doit rester ouvert pour bien fonctionner. Voulez-vous vraiment quitter ? Il est conseillé de choisir «&#xa0;Non&#xa0;».</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>mindwick::HelpWindow</name>
    <message>
        <source>Mindwick Help</source>
        <translation>Aide de Mindwick</translation>
    </message>
</context>
<context>
    <name>mindwick::IncrementYears</name>
    <message>
        <source>You have already incremented the years.
This can only be done once.</source>
        <translation>Vous avez déjà avancé les années.
Cela ne peut se faire qu’une fois.</translation>
    </message>
</context>
<context>
    <name>mindwick::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Increment reminder years</source>
        <translation>Avancer l’année des rappels</translation>
    </message>
    <message>
        <source>Sleep interval (seconds)</source>
        <translation>Intervalle de veille (secondes)</translation>
    </message>
    <message>
        <source>Play sound file</source>
        <translation>Jouer un fichier son</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>The path of this sound file is too long.
Please choose a file whose full path has at most 127 characters.</source>
        <translation>Le chemin de ce fichier son est trop long.
Veuillez choisir un fichier dont le chemin complet a au plus 127 caractères.</translation>
    </message>
    <message>
        <source>Moves this year&apos;s dated reminders that have come up to the same day next year</source>
        <translation>Reporte au même jour de l’an prochain les rappels datés de cette année déjà affichés</translation>
    </message>
    <message>
        <source>Sleep interval</source>
        <translation>Intervalle de veille</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>Choisir le fichier son</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Fichier son</translation>
    </message>
    <message>
        <source>The background colour of the reminder window</source>
        <translation>La couleur de fond de la fenêtre de rappel</translation>
    </message>
    <message>
        <source>Show desktop &amp;notifications</source>
        <translation>Afficher les &amp;notifications du bureau</translation>
    </message>
    <message>
        <source>The settings could not be written to
%1: %2</source>
        <comment>%1 the file, %2 why</comment>
        <translation>Les paramètres n’ont pas pu être écrits dans
%1 : %2</translation>
    </message>
    <message>
        <source>The settings could not be written to
%1</source>
        <translation>Les paramètres n’ont pas pu être écrits dans
%1</translation>
    </message>
    <message>
        <source>All-day reminders at</source>
        <translation>Rappels de journée à</translation>
    </message>
    <message>
        <source>Calendar &amp;server…</source>
        <translation>&amp;Serveur d&apos;agenda…</translation>
    </message>
    <message>
        <source>The calendar server the reminders are synchronised with</source>
        <translation>Le serveur d&apos;agenda avec lequel les rappels sont synchronisés</translation>
    </message>
</context>
<context>
    <name>mindwick::ReminderEditDialog</name>
    <message>
        <source>Reminder message</source>
        <translation>Message du rappel</translation>
    </message>
    <message>
        <source>Specific date</source>
        <translation>Date précise</translation>
    </message>
    <message>
        <source>Day of month</source>
        <translation>Jour du mois</translation>
    </message>
    <message>
        <source>Day of week</source>
        <translation>Jour de semaine</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <translation>En semaine</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Time of day</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>hh:mm AP</source>
        <comment>display format of the time of day</comment>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Invalid data! Please make sure all
fields are filled in correctly</source>
        <translation>Données incorrectes ! Vérifiez que tous
les champs sont bien remplis</translation>
    </message>
    <message>
        <source>Do you want to save reminder?</source>
        <translation>Voulez-vous enregistrer le rappel ?</translation>
    </message>
    <message>
        <source>Invalid entry! Please correct</source>
        <translation>Saisie incorrecte ! Veuillez corriger</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>The date of a specific-date reminder; the button beside it opens the calendar.</source>
        <translation>La date d’un rappel à date précise ; le bouton à côté ouvre le calendrier.</translation>
    </message>
    <message>
        <source>Choose date</source>
        <translation>Choisir la date</translation>
    </message>
    <message>
        <source>A day number from 1 to 31</source>
        <translation>Un numéro de jour de 1 à 31</translation>
    </message>
    <message>
        <source>Repeat…</source>
        <translation>Répéter…</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Règle</translation>
    </message>
    <message>
        <source>How a repeating reminder recurs; the button beside it opens the rule editor.</source>
        <translation>Comment un rappel répété revient ; le bouton à côté ouvre l’éditeur de règle.</translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation>Modifier la règle</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Toute la journée</translation>
    </message>
    <message>
        <source>A whole-day reminder comes up at the time set in the options</source>
        <translation>Un rappel de journée apparaît à l’heure choisie dans les options</translation>
    </message>
    <message>
        <source>Warn before</source>
        <translation>Prévenir avant</translation>
    </message>
    <message>
        <source>15m, 1h, 1d</source>
        <translation>15m, 1h, 1d</translation>
    </message>
    <message>
        <source>Up to four earlier alarms, in minutes (m), hours (h) or days (d), separated by commas</source>
        <translation>Jusqu’à quatre alarmes plus tôt, en minutes (m), heures (h) ou jours (d), séparées par des virgules</translation>
    </message>
    <message>
        <source>Repeat until seen</source>
        <translation>Répéter jusqu’à lecture</translation>
    </message>
    <message>
        <source>off</source>
        <comment>no repeat until seen</comment>
        <translation>non</translation>
    </message>
    <message>
        <source> min</source>
        <comment>minutes of the repeat until seen</comment>
        <translation> min</translation>
    </message>
    <message>
        <source>Minutes between repeats of the sound and notification until the alarm is answered</source>
        <translation>Minutes entre les répétitions du son et de la notification jusqu’à la réponse à l’alarme</translation>
    </message>
    <message>
        <source>This reminder table is of an older form that cannot keep rules,
whole days or warnings. Mindwick moves it to the new form when it starts.</source>
        <translation>Cette table de rappels a une forme ancienne qui ne peut garder ni règles,
ni rappels de journée, ni alertes. Mindwick la passe à la nouvelle forme au démarrage.</translation>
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
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>What day?</source>
        <translation>Quel jour ?</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>O&amp;ptions</source>
        <translation>O&amp;ptions</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Ann&amp;uler</translation>
    </message>
    <message>
        <source>Brings back the reminders of the last Delete</source>
        <translation>Rétablit les rappels de la dernière suppression</translation>
    </message>
    <message numerus="yes">
        <source>%n alarm(s) wait(s) until you close this list</source>
        <translation>
            <numerusform>%n alarme attend que vous fermiez cette liste</numerusform>
            <numerusform>%n alarmes attendent que vous fermiez cette liste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n reminder(s)?</source>
        <translation>
            <numerusform>Supprimer %n rappel ?</numerusform>
            <numerusform>Supprimer %n rappels ?</numerusform>
        </translation>
    </message>
    <message>
        <source>F2 changes the selected reminder; Delete deletes the selected reminders and Ctrl+Z brings them back; the context menu offers Import, Export, About and Exit.</source>
        <translation>F2 modifie le rappel choisi ; Suppr supprime les rappels choisis et Ctrl+Z les rétablit ; le menu contextuel propose Importer, Exporter, À propos et Quitter.</translation>
    </message>
</context>
<context>
    <name>mindwick::RuleEditorDialog</name>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>À partir du</translation>
    </message>
    <message>
        <source>Choose date</source>
        <translation>Choisir la date</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Tous les</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>semaines</translation>
    </message>
    <message>
        <source>months</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>years</source>
        <translation>ans</translation>
    </message>
    <message>
        <source>Repeat unit</source>
        <translation>Unité de répétition</translation>
    </message>
    <message>
        <source>On day</source>
        <translation>Le jour</translation>
    </message>
    <message>
        <source>last</source>
        <comment>the last day of the month</comment>
        <translation>dernier</translation>
    </message>
    <message>
        <source>Day of month</source>
        <translation>Jour du mois</translation>
    </message>
    <message>
        <source>On the</source>
        <translation>Le</translation>
    </message>
    <message>
        <source>first</source>
        <translation>premier</translation>
    </message>
    <message>
        <source>second</source>
        <translation>deuxième</translation>
    </message>
    <message>
        <source>third</source>
        <translation>troisième</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>quatrième</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>cinquième</translation>
    </message>
    <message>
        <source>last</source>
        <comment>the last weekday of the month</comment>
        <translation>dernier</translation>
    </message>
    <message>
        <source>Which weekday of the month</source>
        <translation>Quel jour de la semaine du mois</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Jour de la semaine</translation>
    </message>
    <message>
        <source>No end</source>
        <translation>Sans fin</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Jusqu’au</translation>
    </message>
    <message>
        <source>Choose end date</source>
        <translation>Choisir la date de fin</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>How many times</source>
        <translation>Combien de fois</translation>
    </message>
    <message>
        <source>The rule in words</source>
        <translation>La règle en mots</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>mindwick::SyncRunner</name>
    <message>
        <source>Synced at %1</source>
        <translation>Synchronisé à %1</translation>
    </message>
    <message>
        <source>Sync failed at %1: %2</source>
        <translation>Échec de la synchronisation à %1 : %2</translation>
    </message>
    <message>
        <source>the server address &quot;%1&quot; is no http or https address</source>
        <translation>l&apos;adresse du serveur « %1 » n&apos;est pas une adresse http ou https</translation>
    </message>
    <message>
        <source>the password file %1 %2</source>
        <translation>le fichier de mot de passe %1 : %2</translation>
    </message>
    <message>
        <source>no password: no secret store is available; choose a password file in the calendar server&apos;s settings</source>
        <translation>pas de mot de passe : aucun trousseau n&apos;est disponible ; choisissez un fichier de mot de passe dans les réglages du serveur de calendrier</translation>
    </message>
    <message>
        <source>no password for %1 in the secret store%2</source>
        <translation>pas de mot de passe pour %1 dans le trousseau%2</translation>
    </message>
</context>
<context>
    <name>mindwick::TableError</name>
    <message>
        <source>No error</source>
        <translation>Aucune erreur</translation>
    </message>
    <message>
        <source>QueryReset - out of memory</source>
        <translation>Réinitialisation de la requête - mémoire insuffisante</translation>
    </message>
    <message>
        <source>Invalid column name</source>
        <translation>Nom de colonne non valide</translation>
    </message>
    <message>
        <source>Create error - file already exists</source>
        <translation>Erreur de création - le fichier existe déjà</translation>
    </message>
    <message>
        <source>Open error - file could not be opened</source>
        <translation>Erreur d&apos;ouverture - le fichier n&apos;a pas pu être ouvert</translation>
    </message>
    <message>
        <source>Create error - out of memory</source>
        <translation>Erreur de création - mémoire insuffisante</translation>
    </message>
    <message>
        <source>Open error - out of memory</source>
        <translation>Erreur d&apos;ouverture - mémoire insuffisante</translation>
    </message>
    <message>
        <source>Read error - ivalid record number</source>
        <translation>Erreur de lecture - numéro d&apos;enregistrement non valide</translation>
    </message>
    <message>
        <source>Read error - record is deleted</source>
        <translation>Erreur de lecture - l&apos;enregistrement est supprimé</translation>
    </message>
    <message>
        <source>Write error - record is locked</source>
        <translation>Erreur d&apos;écriture - l&apos;enregistrement est verrouillé</translation>
    </message>
    <message>
        <source>Write error - invalid record number</source>
        <translation>Erreur d&apos;écriture - numéro d&apos;enregistrement non valide</translation>
    </message>
    <message>
        <source>Write error - record is deleted</source>
        <translation>Erreur d&apos;écriture - l&apos;enregistrement est supprimé</translation>
    </message>
    <message>
        <source>Delete error - record is locked</source>
        <translation>Erreur de suppression - l&apos;enregistrement est verrouillé</translation>
    </message>
    <message>
        <source>Delete error - invalid record number</source>
        <translation>Erreur de suppression - numéro d&apos;enregistrement non valide</translation>
    </message>
    <message>
        <source>Delete error - record is already deleted</source>
        <translation>Erreur de suppression - l&apos;enregistrement est déjà supprimé</translation>
    </message>
    <message>
        <source>Undelete error - record is locked</source>
        <translation>Erreur de restauration - l&apos;enregistrement est verrouillé</translation>
    </message>
    <message>
        <source>Undelete error - invalid record number</source>
        <translation>Erreur de restauration - numéro d&apos;enregistrement non valide</translation>
    </message>
    <message>
        <source>Undelete error - record is not deleted</source>
        <translation>Erreur de restauration - l&apos;enregistrement n&apos;est pas supprimé</translation>
    </message>
    <message>
        <source>Query error - can&apos;t query after SORT</source>
        <translation>Erreur de requête - pas de requête possible après SORT</translation>
    </message>
    <message>
        <source>Query error - invalid column name</source>
        <translation>Erreur de requête - nom de colonne non valide</translation>
    </message>
    <message>
        <source>Query error - invalid operator</source>
        <translation>Erreur de requête - opérateur non valide</translation>
    </message>
    <message>
        <source>Query error - out of memory</source>
        <translation>Erreur de requête - mémoire insuffisante</translation>
    </message>
    <message>
        <source>Query error - CONTAINS is only valid for STRINGS</source>
        <translation>Erreur de requête - CONTAINS ne vaut que pour les STRINGS</translation>
    </message>
    <message>
        <source>Query error - A NEW query must precede an OR or AND query</source>
        <translation>Erreur de requête - une requête NEW doit précéder une requête OR ou AND</translation>
    </message>
    <message>
        <source>Sort error - invalid column name</source>
        <translation>Erreur de tri - nom de colonne non valide</translation>
    </message>
    <message>
        <source>Sort error - out of memory</source>
        <translation>Erreur de tri - mémoire insuffisante</translation>
    </message>
    <message>
        <source>Load error - unable to open file</source>
        <translation>Erreur de chargement - impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>Load error - invalid input data format</source>
        <translation>Erreur de chargement - format des données d&apos;entrée non valide</translation>
    </message>
    <message>
        <source>Load error - out of memory</source>
        <translation>Erreur de chargement - mémoire insuffisante</translation>
    </message>
    <message>
        <source>Export error - unable to open output file</source>
        <translation>Erreur d&apos;exportation - impossible d&apos;ouvrir le fichier de sortie</translation>
    </message>
    <message>
        <source>Export error - out of memory</source>
        <translation>Erreur d&apos;exportation - mémoire insuffisante</translation>
    </message>
    <message>
        <source>Update error - no record to update</source>
        <translation>Erreur de mise à jour - aucun enregistrement à mettre à jour</translation>
    </message>
    <message>
        <source>QueryUpdate error - invalid set statement</source>
        <translation>Erreur de mise à jour par requête - instruction SET non valide</translation>
    </message>
    <message>
        <source>QueryUpdate error - invalid column name</source>
        <translation>Erreur de mise à jour par requête - nom de colonne non valide</translation>
    </message>
    <message>
        <source>QueryUpdate error - can only SET strings</source>
        <translation>Erreur de mise à jour par requête - SET ne vaut que pour les chaînes</translation>
    </message>
    <message>
        <source>QueryUpdate error - out of memory</source>
        <translation>Erreur de mise à jour par requête - mémoire insuffisante</translation>
    </message>
    <message>
        <source>Lock error - record is deleted</source>
        <translation>Erreur de verrouillage - l&apos;enregistrement est supprimé</translation>
    </message>
    <message>
        <source>Lock error - invalid record number</source>
        <translation>Erreur de verrouillage - numéro d&apos;enregistrement non valide</translation>
    </message>
    <message>
        <source>Lock error - record is already locked</source>
        <translation>Erreur de verrouillage - l&apos;enregistrement est déjà verrouillé</translation>
    </message>
    <message>
        <source>UnLock error - record is deleted</source>
        <translation>Erreur de déverrouillage - l&apos;enregistrement est supprimé</translation>
    </message>
    <message>
        <source>UnLock error - invalid record number</source>
        <translation>Erreur de déverrouillage - numéro d&apos;enregistrement non valide</translation>
    </message>
    <message>
        <source>UnLock error - record isn&apos;t already locked</source>
        <translation>Erreur de déverrouillage - l&apos;enregistrement n&apos;est pas verrouillé</translation>
    </message>
    <message>
        <source>IsLocked error - record is deleted</source>
        <translation>Erreur de test de verrouillage - l&apos;enregistrement est supprimé</translation>
    </message>
    <message>
        <source>IsLocked error - invalid record number</source>
        <translation>Erreur de test de verrouillage - numéro d&apos;enregistrement non valide</translation>
    </message>
    <message>
        <source>SetReadCache error - out of memory</source>
        <translation>Erreur du cache de lecture - mémoire insuffisante</translation>
    </message>
    <message>
        <source>Compress error - out of memory</source>
        <translation>Erreur de compactage - mémoire insuffisante</translation>
    </message>
    <message>
        <source>Compress error - unable to rename</source>
        <translation>Erreur de compactage - impossible de renommer</translation>
    </message>
    <message>
        <source>Compress error - unable to delete temp db</source>
        <translation>Erreur de compactage - impossible de supprimer la table temporaire</translation>
    </message>
    <message>
        <source>Compress error - unable to open temp file</source>
        <translation>Erreur de compactage - impossible d&apos;ouvrir le fichier temporaire</translation>
    </message>
    <message>
        <source>Create error - invalid column definition</source>
        <translation>Erreur de création - définition de colonne non valide</translation>
    </message>
    <message>
        <source>Create error - file could not be created</source>
        <translation>Erreur de création - le fichier n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>Read error - unable to read file</source>
        <translation>Erreur de lecture - impossible de lire le fichier</translation>
    </message>
    <message>
        <source>Write error - unable to access file</source>
        <translation>Erreur d&apos;écriture - impossible d&apos;accéder au fichier</translation>
    </message>
    <message>
        <source>Delete error - unable to access file</source>
        <translation>Erreur de suppression - impossible d&apos;accéder au fichier</translation>
    </message>
    <message>
        <source>Append error - no open file</source>
        <translation>Erreur d&apos;ajout - aucun fichier ouvert</translation>
    </message>
    <message>
        <source>Append error - unable to write file</source>
        <translation>Erreur d&apos;ajout - impossible d&apos;écrire le fichier</translation>
    </message>
    <message>
        <source>Compress error - unable to write temp file</source>
        <translation>Erreur de compactage - impossible d&apos;écrire le fichier temporaire</translation>
    </message>
    <message>
        <source>Query error - word or text too long</source>
        <translation>Erreur de requête - mot ou texte trop long</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>mindwick::TableFailure</name>
    <message>
        <source>Mindwick cannot write %1:
%2
The reminders are shown, but cannot be changed.</source>
        <comment>%1 the file name, %2 why (for example: Read-only file system)</comment>
        <translation>Mindwick ne peut pas écrire %1 :
%2
Les rappels sont affichés, mais ne peuvent pas être modifiés.</translation>
    </message>
    <message>
        <source>Mindwick cannot read %1:
%2</source>
        <comment>%1 the file name, %2 why</comment>
        <translation>Mindwick ne peut pas lire %1 :
%2</translation>
    </message>
    <message>
        <source>The reminder could not be saved.</source>
        <translation>Le rappel n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The reminder could not be deleted.</source>
        <translation>Le rappel n’a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>The reminder table could not be tidied up.</source>
        <translation>La table des rappels n’a pas pu être rangée.</translation>
    </message>
    <message>
        <source>The years could not be incremented.</source>
        <translation>Les années n’ont pas pu être avancées.</translation>
    </message>
    <message>
        <source>The years were incremented only in part; please try again.</source>
        <translation>Les années n’ont été avancées qu’en partie ; veuillez réessayer.</translation>
    </message>
    <message>
        <source>The deleted reminders could not be brought back.</source>
        <translation>Les rappels supprimés n’ont pas pu être rétablis.</translation>
    </message>
    <message>
        <source>Mindwick cannot read %1: the file is damaged. Mindwick leaves it as it is.
mindwick-table info %2 shows what is wrong with it.</source>
        <comment>%1 the file name, %2 its full path</comment>
        <translation>Mindwick ne peut pas lire %1 : le fichier est endommagé. Mindwick le laisse tel quel.
mindwick-table info %2 indique ce qui ne va pas.</translation>
    </message>
    <message>
        <source>A copy from before the last tidy-up is at hand: %1</source>
        <comment>%1 the copy&apos;s full path</comment>
        <translation>Une copie d’avant le dernier rangement est disponible : %1</translation>
    </message>
</context>
<context>
    <name>mindwick::TrayWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit reminders</source>
        <translation>&amp;Modifier les rappels</translation>
    </message>
    <message>
        <source>&amp;About Mindwick...</source>
        <translation>À &amp;propos de Mindwick...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Mindwick - right click for menu</source>
        <translation>Mindwick - clic droit pour le menu</translation>
    </message>
    <message>
        <source>Sorry, the database is currently in use!
Please try again in a few seconds</source>
        <translation>Désolé, la base de données est en cours d’utilisation !
Veuillez réessayer dans quelques secondes</translation>
    </message>
    <message>
        <source>Please close the edit dialog first.</source>
        <translation>Veuillez d’abord fermer la fenêtre de modification.</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importer…</translation>
    </message>
    <message>
        <source>Ex&amp;port…</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <source>Mindwick runs in the background</source>
        <translation>Mindwick tourne en arrière-plan</translation>
    </message>
    <message>
        <source>There is no system tray here. Alarms still pop up. To edit your reminders, start Mindwick again from the applications menu, or run mindwick --edit.</source>
        <translation>Il n’y a pas de zone de notification ici. Les rappels s’affichent quand même. Pour modifier vos rappels, relancez Mindwick depuis le menu des applications, ou lancez mindwick --edit.</translation>
    </message>
    <message>
        <source>The snooze could not be stored (%1).</source>
        <translation>La répétition n’a pas pu être enregistrée (%1).</translation>
    </message>
    <message>
        <source>Close the reminder list first.</source>
        <translation>Fermez d’abord la liste des rappels.</translation>
    </message>
    <message numerus="yes">
        <source>%n reminder(s) changed here and on the calendar server. The server&apos;s version is kept; yours is kept as &quot;Conflict copy: …&quot;.</source>
        <translation>
            <numerusform>%n rappel a été modifié ici et sur le serveur de calendrier. La version du serveur est conservée ; la vôtre est gardée comme « Conflict copy: … ».</numerusform>
            <numerusform>%n rappels ont été modifiés ici et sur le serveur de calendrier. Les versions du serveur sont conservées ; les vôtres sont gardées comme « Conflict copy: … ».</numerusform>
        </translation>
    </message>
    <message>
        <source>Calendar sync</source>
        <translation>Synchronisation du calendrier</translation>
    </message>
    <message>
        <source>&amp;Sync now</source>
        <translation>&amp;Synchroniser maintenant</translation>
    </message>
</context>
</TS>
