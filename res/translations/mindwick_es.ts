<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ImportWords</name>
    <message>
        <source>its rule cannot be kept: %1</source>
        <comment>%1 what is wrong with the rule, in English</comment>
        <translation>su regla no se puede guardar: %1</translation>
    </message>
    <message>
        <source>it skips more days to come (EXDATE) than Mindwick keeps (14), so it would fire on some</source>
        <translation>omite más días próximos (EXDATE) de los que Mindwick guarda (14), así que saltaría en algunos</translation>
    </message>
    <message>
        <source>its last occurrence is past, so it would never come up</source>
        <translation>su última repetición ya pasó, así que nunca saltaría</translation>
    </message>
    <message>
        <source>its time zone %1 has no IANA name, and its local time moves through the year, so it cannot be followed</source>
        <comment>%1 the zone&apos;s name</comment>
        <translation>su zona horaria %1 no tiene nombre IANA y su hora local cambia a lo largo del año, así que no se puede seguir</translation>
    </message>
    <message>
        <source>the table is of the old form, which keeps no rules, whole days or warnings</source>
        <translation>la tabla tiene la forma antigua, que no guarda reglas, días completos ni avisos</translation>
    </message>
    <message>
        <source>it is damaged: %1</source>
        <comment>%1 the calendar library&apos;s message, in English</comment>
        <translation>está dañado: %1</translation>
    </message>
    <message>
        <source>every %1 seconds</source>
        <translation>cada %1 segundos</translation>
    </message>
    <message>
        <source>every %1 minutes</source>
        <translation>cada %1 minutos</translation>
    </message>
    <message>
        <source>every %1 hours</source>
        <translation>cada %1 horas</translation>
    </message>
    <message>
        <source>every %1 days</source>
        <translation>cada %1 días</translation>
    </message>
    <message>
        <source>every %1 weeks</source>
        <translation>cada %1 semanas</translation>
    </message>
    <message>
        <source>every %1 months</source>
        <translation>cada %1 meses</translation>
    </message>
    <message>
        <source>every %1 years</source>
        <translation>cada %1 años</translation>
    </message>
    <message>
        <source>every second</source>
        <translation>cada segundo</translation>
    </message>
    <message>
        <source>every minute</source>
        <translation>cada minuto</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>cada hora</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>cada día</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>cada semana</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>cada mes</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>cada año</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a skipped event; %1 its quoted name, %2 why</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is not a Mindwick recurrence</source>
        <comment>%1 the calendar&apos;s rule</comment>
        <translation>%1 no es una repetición de Mindwick</translation>
    </message>
    <message>
        <source>its time zone %1 is unknown</source>
        <comment>%1 the zone&apos;s name</comment>
        <translation>su zona horaria %1 es desconocida</translation>
    </message>
    <message>
        <source>it is no valid reminder: %1</source>
        <comment>%1 the rule it breaks</comment>
        <translation>no es un recordatorio válido: %1</translation>
    </message>
    <message>
        <source>it has no start</source>
        <translation>no tiene inicio</translation>
    </message>
    <message>
        <source>its start is not a date and time</source>
        <translation>su inicio no es una fecha con hora</translation>
    </message>
    <message>
        <source>its start cannot be moved into local time</source>
        <translation>su inicio no se puede pasar a la hora local</translation>
    </message>
    <message>
        <source>its year is outside 1 to 9999</source>
        <translation>su año no está entre 1 y 9999</translation>
    </message>
    <message>
        <source>it changes one occurrence of a recurring event (RECURRENCE-ID)</source>
        <translation>modifica una repetición de un evento periódico (RECURRENCE-ID)</translation>
    </message>
    <message>
        <source>it has extra dates (RDATE), which Mindwick cannot keep</source>
        <translation>tiene fechas adicionales (RDATE), que Mindwick no puede guardar</translation>
    </message>
    <message>
        <source>several recurrence rules are not a Mindwick recurrence</source>
        <translation>varias reglas de repetición no son una repetición de Mindwick</translation>
    </message>
    <message>
        <source>its recurrence has exceptions (EXRULE), which Mindwick cannot keep</source>
        <translation>su repetición tiene excepciones (EXRULE), que Mindwick no puede guardar</translation>
    </message>
    <message>
        <source>it is cancelled</source>
        <translation>está cancelado</translation>
    </message>
    <message>
        <source>it has no summary</source>
        <translation>no tiene título</translation>
    </message>
    <message>
        <source>it was imported before</source>
        <translation>ya se importó antes</translation>
    </message>
    <message>
        <source>it is in the table already</source>
        <translation>ya está en la tabla</translation>
    </message>
    <message>
        <source>not a reminder table</source>
        <translation>no es una tabla de avisos</translation>
    </message>
    <message>
        <source>its day is past, so it would never come up</source>
        <translation>su día ya pasó, así que nunca saltaría</translation>
    </message>
</context>
<context>
    <name>ReminderWords</name>
    <message>
        <source>Sun</source>
        <comment>weekday</comment>
        <translation>dom</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>weekday</comment>
        <translation>lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>weekday</comment>
        <translation>mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>weekday</comment>
        <translation>mié</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>weekday</comment>
        <translation>jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>weekday</comment>
        <translation>vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>weekday</comment>
        <translation>sáb</translation>
    </message>
    <message>
        <source>Sundays</source>
        <translation>Los domingos</translation>
    </message>
    <message>
        <source>Mondays</source>
        <translation>Los lunes</translation>
    </message>
    <message>
        <source>Tuesdays</source>
        <translation>Los martes</translation>
    </message>
    <message>
        <source>Wednesdays</source>
        <translation>Los miércoles</translation>
    </message>
    <message>
        <source>Thursdays</source>
        <translation>Los jueves</translation>
    </message>
    <message>
        <source>Fridays</source>
        <translation>Los viernes</translation>
    </message>
    <message>
        <source>Saturdays</source>
        <translation>Los sábados</translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>month</comment>
        <translation>ene</translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>month</comment>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>month</comment>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>month</comment>
        <translation>abr</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month</comment>
        <translation>may</translation>
    </message>
    <message>
        <source>Jun</source>
        <comment>month</comment>
        <translation>jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <comment>month</comment>
        <translation>jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <comment>month</comment>
        <translation>ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <comment>month</comment>
        <translation>sept</translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>month</comment>
        <translation>oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>month</comment>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>month</comment>
        <translation>dic</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>any other day</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1st</source>
        <comment>day 1</comment>
        <translation>%1</translation>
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
        <translation>Todos los días</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Entre semana</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>a. m.</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>p. m.</translation>
    </message>
    <message>
        <source>Every %1</source>
        <comment>day of the month; %1 is the ordinal day</comment>
        <translation>Cada día %1</translation>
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
        <translation>Perdido: %1</translation>
    </message>
    <message>
        <source>(snoozed) %1</source>
        <comment>alarm line of a snoozed alarm; %1 the alarm line</comment>
        <translation>(pospuesto) %1</translation>
    </message>
    <message>
        <source>In 1 minute: %1</source>
        <comment>warning ahead; %1 the alarm line of the coming alarm</comment>
        <translation>En 1 minuto: %1</translation>
    </message>
    <message>
        <source>In %1 minutes: %2</source>
        <comment>warning ahead; %1 minutes left (2 or more), %2 the coming alarm line</comment>
        <translation>En %1 minutos: %2</translation>
    </message>
    <message>
        <source>In 1 hour: %1</source>
        <comment>warning ahead; %1 the alarm line of the coming alarm</comment>
        <translation>En 1 hora: %1</translation>
    </message>
    <message>
        <source>In %1 hours: %2</source>
        <comment>warning ahead; %1 hours left (2 to 23), %2 the coming alarm line</comment>
        <translation>En %1 horas: %2</translation>
    </message>
    <message>
        <source>Due %1</source>
        <comment>warning ahead, a day or more before; %1 the coming alarm line</comment>
        <translation>Para el %1</translation>
    </message>
    <message>
        <source>Mindwick cannot read %1: %2</source>
        <comment>tray tooltip; %1 the file name, %2 why</comment>
        <translation>Mindwick no puede leer %1: %2</translation>
    </message>
    <message>
        <source>Mindwick cannot write %1: %2</source>
        <comment>tray tooltip; %1 the file name, %2 why</comment>
        <translation>Mindwick no puede escribir %1: %2</translation>
    </message>
    <message>
        <source>it holds no reminder rows</source>
        <translation>no contiene filas de avisos</translation>
    </message>
    <message>
        <source>the file is damaged; mindwick-table info %1 says what is wrong</source>
        <comment>tray tooltip&apos;s why; %1 the file name</comment>
        <translation>el archivo está dañado; mindwick-table info %1 dice qué falla</translation>
    </message>
    <message>
        <source>it is no snooze table</source>
        <translation>no es una tabla de aplazamientos</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>rule: a day of the year; %1 month, %2 ordinal day</comment>
        <translation>%2 de %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>rule: one more item joined to a list; %1 the list, %2 the item</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Last</source>
        <comment>rule: the last weekday of a month, leading the text</comment>
        <translation>Último</translation>
    </message>
    <message>
        <source>First</source>
        <comment>rule: the first weekday of a month, leading the text</comment>
        <translation>Primer</translation>
    </message>
    <message>
        <source>Second</source>
        <comment>rule: the second weekday of a month, leading the text</comment>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>Third</source>
        <comment>rule: the third weekday of a month, leading the text</comment>
        <translation>Tercer</translation>
    </message>
    <message>
        <source>Fourth</source>
        <comment>rule: the fourth weekday of a month, leading the text</comment>
        <translation>Cuarto</translation>
    </message>
    <message>
        <source>Fifth</source>
        <comment>rule: the fifth weekday of a month, leading the text</comment>
        <translation>Quinto</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>rule: a weekday&apos;s place past the fifth; %1 the ordinal</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 last</source>
        <comment>rule: a place counted from the end; %1 the place</comment>
        <translation>%1 desde el final</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>rule: %1 the place (Last), %2 the weekday (Fri)</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>weekday</source>
        <comment>rule: any of Monday to Friday, after a place</comment>
        <translation>día laborable</translation>
    </message>
    <message>
        <source>last day</source>
        <comment>rule: the last day of the month</comment>
        <translation>último día</translation>
    </message>
    <message>
        <source>%1 last day</source>
        <comment>rule: a day counted from the month&apos;s end; %1 ordinal</comment>
        <translation>%1 día antes del final</translation>
    </message>
    <message>
        <source>Daily</source>
        <comment>rule</comment>
        <translation>Todos los días</translation>
    </message>
    <message>
        <source>Every %1 days</source>
        <comment>rule; %1 the number, 2 and up</comment>
        <translation>Cada %1 días</translation>
    </message>
    <message>
        <source>Every %1 weeks on %2</source>
        <comment>rule; %1 the number, %2 the weekdays</comment>
        <translation>Cada %1 semanas el %2</translation>
    </message>
    <message>
        <source>Every month on the %1</source>
        <comment>rule; %1 the days of the month</comment>
        <translation>El %1 de cada mes</translation>
    </message>
    <message>
        <source>Every %1 months on the %2</source>
        <comment>rule; %1 the number, %2 the days of the month</comment>
        <translation>El %2 cada %1 meses</translation>
    </message>
    <message>
        <source>%1 of the month</source>
        <comment>rule; %1 the weekdays with their places</comment>
        <translation>%1 del mes</translation>
    </message>
    <message>
        <source>%1 of every %2 month</source>
        <comment>rule; %1 the weekdays with their places, %2 the number as an ordinal, %3 the plain number</comment>
        <translation>%1 del mes, cada %3 meses</translation>
    </message>
    <message>
        <source>Every year on %1</source>
        <comment>rule; %1 the days of the year</comment>
        <translation>Cada año el %1</translation>
    </message>
    <message>
        <source>Every %1 years on %2</source>
        <comment>rule; %1 the number, %2 the days of the year</comment>
        <translation>Cada %1 años el %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>rule; %1 the weekdays with their places, %2 the months</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 of %2, every %3 years</source>
        <comment>rule; %1 the weekdays with their places, %2 the months, %3 the number</comment>
        <translation>%1 de %2, cada %3 años</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <comment>rule; %1 the rule, %2 the months it keeps to</comment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1, %2 times</source>
        <comment>rule; %1 the rule, %2 the count, 2 and up</comment>
        <translation>%1, %2 veces</translation>
    </message>
    <message>
        <source>%1, once</source>
        <comment>rule; %1 the rule, which comes up once</comment>
        <translation>%1, una vez</translation>
    </message>
    <message>
        <source>%1 until %2</source>
        <comment>rule; %1 the rule, %2 its last day, a date</comment>
        <translation>%1 hasta el %2</translation>
    </message>
    <message>
        <source>%1, and more</source>
        <comment>rule; %1 the rule, which has further parts</comment>
        <translation>%1 y más</translation>
    </message>
</context>
<context>
    <name>mindwick::AboutDialog</name>
    <message>
        <source>About Mindwick</source>
        <translation>Acerca de Mindwick</translation>
    </message>
    <message>
        <source>A reminder clock for the tray.</source>
        <translation>Un reloj de avisos en la bandeja.</translation>
    </message>
    <message>
        <source>Pops up each reminder when due.</source>
        <translation>Muestra cada aviso a su hora.</translation>
    </message>
    <message>
        <source>Double-click the clock to edit.</source>
        <translation>Doble clic en el reloj para editar.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Mindwick!, Version %1</source>
        <translation>Mindwick!, versión %1</translation>
    </message>
</context>
<context>
    <name>mindwick::AccountDialog</name>
    <message>
        <source>Calendar server</source>
        <translation>Servidor de calendario</translation>
    </message>
    <message>
        <source>Server &amp;address:</source>
        <translation>&amp;Dirección del servidor:</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Dirección del servidor</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Con&amp;traseña:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>&amp;Calendar:</source>
        <translation>&amp;Calendario:</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>&amp;Find calendars</source>
        <translation>&amp;Buscar calendarios</translation>
    </message>
    <message>
        <source>Create “Mindwick”</source>
        <translation>Crear «Mindwick»</translation>
    </message>
    <message>
        <source>State of the search</source>
        <translation>Estado de la búsqueda</translation>
    </message>
    <message>
        <source>Sends the password over plain http to a server that is not this computer</source>
        <translation>Envía la contraseña por http sin cifrar a un servidor que no es este equipo</translation>
    </message>
    <message>
        <source>Sync &amp;every</source>
        <translation>Sincroni&amp;zar cada</translation>
    </message>
    <message>
        <source>Sync every N minutes</source>
        <translation>Sincronizar cada N minutos</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>&amp;Keep the password in a file readable by you alone</source>
        <translation>&amp;Guardar la contraseña en un archivo que solo usted puede leer</translation>
    </message>
    <message>
        <source>&amp;Remove account</source>
        <translation>&amp;Quitar la cuenta</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>(stored; type to change)</source>
        <translation>(guardada; escriba para cambiarla)</translation>
    </message>
    <message>
        <source>The server address must begin with https:// (or http://) and name the server, as in https://dav.example.org/.</source>
        <translation>La dirección del servidor debe empezar por https:// (o http://) y nombrar el servidor, como https://dav.example.org/.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>The calendars could not be listed: %1</source>
        <translation>No se pudieron listar los calendarios: %1</translation>
    </message>
    <message>
        <source>The server has no calendar for reminders yet. Create one named “Mindwick”?</source>
        <translation>El servidor aún no tiene un calendario para recordatorios. ¿Crear uno llamado «Mindwick»?</translation>
    </message>
    <message>
        <source>Calendars found: %1</source>
        <translation>Calendarios encontrados: %1</translation>
    </message>
    <message>
        <source>Making the calendar…</source>
        <translation>Creando el calendario…</translation>
    </message>
    <message>
        <source>The calendar could not be made: %1</source>
        <translation>No se pudo crear el calendario: %1</translation>
    </message>
    <message>
        <source>The calendar “Mindwick” was made.</source>
        <translation>Se creó el calendario «Mindwick».</translation>
    </message>
    <message>
        <source>Enter the password of this account.</source>
        <translation>Escriba la contraseña de esta cuenta.</translation>
    </message>
    <message>
        <source>The password could not be written to
%1: %2</source>
        <comment>%1 the file, %2 why</comment>
        <translation>No se pudo escribir la contraseña en
%1: %2</translation>
    </message>
    <message>
        <source>No secret store runs on this desktop, so the password cannot be kept. Start one (such as GNOME Keyring) and press Ok again.</source>
        <translation>No hay ningún almacén de secretos en este escritorio, así que la contraseña no se puede guardar. Inicie uno (como GNOME Keyring) y pulse Aceptar de nuevo.</translation>
    </message>
    <message>
        <source>No secret store runs on this desktop. Tick “Keep the password in a file readable by you alone” to keep it in a file beside the settings, or start a secret store (such as GNOME Keyring) and press Ok again.</source>
        <translation>No hay ningún almacén de secretos en este escritorio. Marque «Guardar la contraseña en un archivo que solo usted puede leer» para guardarla en un archivo junto a la configuración, o inicie un almacén de secretos (como GNOME Keyring) y pulse Aceptar de nuevo.</translation>
    </message>
    <message>
        <source>The password could not be kept in the secret store: %1</source>
        <translation>No se pudo guardar la contraseña en el almacén de secretos: %1</translation>
    </message>
    <message>
        <source>Enter the server address, or press “Remove account” to stop synchronising.</source>
        <translation>Escriba la dirección del servidor, o pulse «Quitar la cuenta» para dejar de sincronizar.</translation>
    </message>
    <message>
        <source>Remove the calendar server account? The reminders stay on this computer; they are no longer synchronised.</source>
        <translation>¿Quitar la cuenta del servidor de calendario? Los recordatorios se quedan en este equipo; ya no se sincronizan.</translation>
    </message>
    <message>
        <source>The password would cross the network unencrypted to %1. Use an https:// address, or tick “Allow unencrypted connection” if you trust every network between you and the server.</source>
        <translation>La contraseña viajaría sin cifrar por la red hasta %1. Use una dirección https://, o marque «Permitir conexión no cifrada» si confía en cada red entre usted y el servidor.</translation>
    </message>
    <message>
        <source>Allow unencrypted co&amp;nnection</source>
        <translation>Permitir conexión &amp;no cifrada</translation>
    </message>
    <message>
        <source>Put the user name and the password in their own fields, not in the server address.</source>
        <translation>Escriba el usuario y la contraseña en sus propios campos, no en la dirección del servidor.</translation>
    </message>
    <message>
        <source>The server address, the user name and the calendar may have at most %1 characters each.</source>
        <translation>La dirección del servidor, el usuario y el calendario pueden tener como máximo %1 caracteres cada uno.</translation>
    </message>
</context>
<context>
    <name>mindwick::AlarmPopup</name>
    <message>
        <source>Snooze &amp;5 minutes</source>
        <translation>Posponer &amp;5 minutos</translation>
    </message>
    <message>
        <source>&amp;Snooze 15 minutes</source>
        <translation>Posponer 15 &amp;minutos</translation>
    </message>
    <message>
        <source>Snooze 1 &amp;hour</source>
        <translation>Posponer 1 &amp;hora</translation>
    </message>
    <message>
        <source>Until &amp;tomorrow</source>
        <translation>Ha&amp;sta mañana</translation>
    </message>
</context>
<context>
    <name>mindwick::AwayWindow</name>
    <message>
        <source>Due</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>While you were away</source>
        <translation>Mientras no estaba</translation>
    </message>
</context>
<context>
    <name>mindwick::CalendarMenu</name>
    <message>
        <source>Importing %1…</source>
        <translation>Importando %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Events read: %1</source>
        <translation>Eventos leídos: %1</translation>
    </message>
    <message>
        <source>The import was cancelled.</source>
        <translation>La importación se ha cancelado.</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>Omitidos:</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more (see the details)</source>
        <translation>
            <numerusform>… y %n más (vea los detalles)</numerusform>
            <numerusform>… y %n más (vea los detalles)</numerusform>
        </translation>
    </message>
    <message>
        <source>iCalendar files (*.ics *.ical *.ifb)</source>
        <translation>Archivos iCalendar (*.ics *.ical *.ifb)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export reminders</source>
        <translation>Exportar avisos</translation>
    </message>
    <message>
        <source>Import events</source>
        <translation>Importar eventos</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>No se importó nada.</translation>
    </message>
    <message numerus="yes">
        <source>The import stopped after %n reminders: the table failed.</source>
        <translation>
            <numerusform>La importación se detuvo tras %n aviso: la tabla falló.</numerusform>
            <numerusform>La importación se detuvo tras %n avisos: la tabla falló.</numerusform>
        </translation>
    </message>
    <message>
        <source>No reminder added from %1.</source>
        <translation>No se añadió ningún aviso de %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n reminders added from %1.</source>
        <translation>
            <numerusform>%n aviso añadido de %1.</numerusform>
            <numerusform>%n avisos añadidos de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Nothing was exported: the reminder table cannot be read.</source>
        <translation>No se exportó nada: no se puede leer la tabla de avisos.</translation>
    </message>
    <message>
        <source>Nothing was exported: %1 %2.</source>
        <translation>No se exportó nada: %1 %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n reminders exported to %1.</source>
        <translation>
            <numerusform>%n aviso exportado a %1.</numerusform>
            <numerusform>%n avisos exportados a %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>mindwick::ColorButton</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>mindwick::DatePickerDialog</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Arrow keys move the day, Page Up and Page Down the month; Enter chooses the day.</source>
        <translation>Las flechas cambian el día, Re Pág y Av Pág el mes; Intro elige el día.</translation>
    </message>
</context>
<context>
    <name>mindwick::DesktopNotifier</name>
    <message>
        <source>Snooze</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>mindwick::DialogHost</name>
    <message>
        <source>Sound files (*.wav *.oga *.ogg)</source>
        <translation>Archivos de sonido (*.wav *.oga *.ogg)</translation>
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
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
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
        <translation>El programa debe estar en marcha para funcionar bien. ¿Seguro que quiere salir? Se recomienda elegir «No».</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>mindwick::HelpWindow</name>
    <message>
        <source>Mindwick Help</source>
        <translation>Ayuda de Mindwick</translation>
    </message>
</context>
<context>
    <name>mindwick::IncrementYears</name>
    <message>
        <source>You have already incremented the years.
This can only be done once.</source>
        <translation>Ya ha aumentado los años.
Esto solo puede hacerse una vez.</translation>
    </message>
</context>
<context>
    <name>mindwick::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Increment reminder years</source>
        <translation>Aumentar el año de los avisos</translation>
    </message>
    <message>
        <source>Sleep interval (seconds)</source>
        <translation>Intervalo de espera (segundos)</translation>
    </message>
    <message>
        <source>Play sound file</source>
        <translation>Reproducir sonido</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>The path of this sound file is too long.
Please choose a file whose full path has at most 127 characters.</source>
        <translation>La ruta de este archivo de sonido es demasiado larga.
Elija un archivo cuya ruta completa tenga como máximo 127 caracteres.</translation>
    </message>
    <message>
        <source>Moves this year&apos;s dated reminders that have come up to the same day next year</source>
        <translation>Pasa al mismo día del año próximo los avisos con fecha de este año que ya se mostraron</translation>
    </message>
    <message>
        <source>Sleep interval</source>
        <translation>Intervalo de espera</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>Elegir archivo de sonido</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Archivo de sonido</translation>
    </message>
    <message>
        <source>The background colour of the reminder window</source>
        <translation>El color de fondo de la ventana de aviso</translation>
    </message>
    <message>
        <source>Show desktop &amp;notifications</source>
        <translation>Mostrar &amp;notificaciones del escritorio</translation>
    </message>
    <message>
        <source>The settings could not be written to
%1: %2</source>
        <comment>%1 the file, %2 why</comment>
        <translation>No se pudo escribir la configuración en
%1: %2</translation>
    </message>
    <message>
        <source>The settings could not be written to
%1</source>
        <translation>No se pudo escribir la configuración en
%1</translation>
    </message>
    <message>
        <source>All-day reminders at</source>
        <translation>Recordatorios de todo el día a las</translation>
    </message>
    <message>
        <source>Calendar &amp;server…</source>
        <translation>&amp;Servidor de calendario…</translation>
    </message>
    <message>
        <source>The calendar server the reminders are synchronised with</source>
        <translation>El servidor de calendario con el que se sincronizan los recordatorios</translation>
    </message>
</context>
<context>
    <name>mindwick::ReminderEditDialog</name>
    <message>
        <source>Reminder message</source>
        <translation>Mensaje del aviso</translation>
    </message>
    <message>
        <source>Specific date</source>
        <translation>Fecha concreta</translation>
    </message>
    <message>
        <source>Day of month</source>
        <translation>Día del mes</translation>
    </message>
    <message>
        <source>Day of week</source>
        <translation>Día de semana</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <translation>Entre semana</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Todos los días</translation>
    </message>
    <message>
        <source>Time of day</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>hh:mm AP</source>
        <comment>display format of the time of day</comment>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Listo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Invalid data! Please make sure all
fields are filled in correctly</source>
        <translation>¡Datos no válidos! Compruebe que todos
los campos estén bien rellenados</translation>
    </message>
    <message>
        <source>Do you want to save reminder?</source>
        <translation>¿Desea guardar el aviso?</translation>
    </message>
    <message>
        <source>Invalid entry! Please correct</source>
        <translation>¡Entrada no válida! Corríjala</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>The date of a specific-date reminder; the button beside it opens the calendar.</source>
        <translation>La fecha de un aviso con fecha concreta; el botón de al lado abre el calendario.</translation>
    </message>
    <message>
        <source>Choose date</source>
        <translation>Elegir fecha</translation>
    </message>
    <message>
        <source>A day number from 1 to 31</source>
        <translation>Un número de día del 1 al 31</translation>
    </message>
    <message>
        <source>Repeat…</source>
        <translation>Repetir…</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regla</translation>
    </message>
    <message>
        <source>How a repeating reminder recurs; the button beside it opens the rule editor.</source>
        <translation>Cómo se repite un recordatorio; el botón de al lado abre el editor de reglas.</translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation>Editar regla</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Todo el día</translation>
    </message>
    <message>
        <source>A whole-day reminder comes up at the time set in the options</source>
        <translation>Un recordatorio de todo el día aparece a la hora fijada en las opciones</translation>
    </message>
    <message>
        <source>Warn before</source>
        <translation>Avisar antes</translation>
    </message>
    <message>
        <source>15m, 1h, 1d</source>
        <translation>15m, 1h, 1d</translation>
    </message>
    <message>
        <source>Up to four earlier alarms, in minutes (m), hours (h) or days (d), separated by commas</source>
        <translation>Hasta cuatro alarmas previas, en minutos (m), horas (h) o días (d), separadas por comas</translation>
    </message>
    <message>
        <source>Repeat until seen</source>
        <translation>Repetir hasta verlo</translation>
    </message>
    <message>
        <source>off</source>
        <comment>no repeat until seen</comment>
        <translation>no</translation>
    </message>
    <message>
        <source> min</source>
        <comment>minutes of the repeat until seen</comment>
        <translation> min</translation>
    </message>
    <message>
        <source>Minutes between repeats of the sound and notification until the alarm is answered</source>
        <translation>Minutos entre repeticiones del sonido y la notificación hasta que se responda a la alarma</translation>
    </message>
    <message>
        <source>This reminder table is of an older form that cannot keep rules,
whole days or warnings. Mindwick moves it to the new form when it starts.</source>
        <translation>Esta tabla de recordatorios tiene una forma antigua que no puede guardar reglas,
recordatorios de todo el día ni avisos. Mindwick la pasa a la forma nueva al iniciarse.</translation>
    </message>
</context>
<context>
    <name>mindwick::ReminderListDialog</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Aña&amp;dir</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>What day?</source>
        <translation>¿Qué día?</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>O&amp;ptions</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Des&amp;hacer</translation>
    </message>
    <message>
        <source>Brings back the reminders of the last Delete</source>
        <translation>Recupera los avisos de la última eliminación</translation>
    </message>
    <message numerus="yes">
        <source>%n alarm(s) wait(s) until you close this list</source>
        <translation>
            <numerusform>%n alarma espera hasta que cierre esta lista</numerusform>
            <numerusform>%n alarmas esperan hasta que cierre esta lista</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n reminder(s)?</source>
        <translation>
            <numerusform>¿Eliminar %n aviso?</numerusform>
            <numerusform>¿Eliminar %n avisos?</numerusform>
        </translation>
    </message>
    <message>
        <source>F2 changes the selected reminder; Delete deletes the selected reminders and Ctrl+Z brings them back; the context menu offers Import, Export, About and Exit.</source>
        <translation>F2 cambia el aviso elegido; Supr elimina los avisos elegidos y Ctrl+Z los recupera; el menú contextual ofrece Importar, Exportar, Acerca de y Salir.</translation>
    </message>
</context>
<context>
    <name>mindwick::RuleEditorDialog</name>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Choose date</source>
        <translation>Elegir fecha</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Cada</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>semanas</translation>
    </message>
    <message>
        <source>months</source>
        <translation>meses</translation>
    </message>
    <message>
        <source>years</source>
        <translation>años</translation>
    </message>
    <message>
        <source>Repeat unit</source>
        <translation>Unidad de repetición</translation>
    </message>
    <message>
        <source>On day</source>
        <translation>El día</translation>
    </message>
    <message>
        <source>last</source>
        <comment>the last day of the month</comment>
        <translation>último</translation>
    </message>
    <message>
        <source>Day of month</source>
        <translation>Día del mes</translation>
    </message>
    <message>
        <source>On the</source>
        <translation>El</translation>
    </message>
    <message>
        <source>first</source>
        <translation>primer</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segundo</translation>
    </message>
    <message>
        <source>third</source>
        <translation>tercer</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>cuarto</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>quinto</translation>
    </message>
    <message>
        <source>last</source>
        <comment>the last weekday of the month</comment>
        <translation>último</translation>
    </message>
    <message>
        <source>Which weekday of the month</source>
        <translation>Qué día de la semana del mes</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Día de la semana</translation>
    </message>
    <message>
        <source>No end</source>
        <translation>Sin fin</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Choose end date</source>
        <translation>Elegir fecha final</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Veces</translation>
    </message>
    <message>
        <source>How many times</source>
        <translation>Cuántas veces</translation>
    </message>
    <message>
        <source>The rule in words</source>
        <translation>La regla en palabras</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>mindwick::SyncRunner</name>
    <message>
        <source>Synced at %1</source>
        <translation>Sincronizado a las %1</translation>
    </message>
    <message>
        <source>Sync failed at %1: %2</source>
        <translation>La sincronización falló a las %1: %2</translation>
    </message>
    <message>
        <source>the server address &quot;%1&quot; is no http or https address</source>
        <translation>la dirección del servidor «%1» no es una dirección http o https</translation>
    </message>
    <message>
        <source>the password file %1 %2</source>
        <translation>el archivo de contraseña %1: %2</translation>
    </message>
    <message>
        <source>no password: no secret store is available; choose a password file in the calendar server&apos;s settings</source>
        <translation>sin contraseña: no hay ningún almacén de secretos disponible; elija un archivo de contraseña en los ajustes del servidor de calendario</translation>
    </message>
    <message>
        <source>no password for %1 in the secret store%2</source>
        <translation>no hay contraseña para %1 en el almacén de secretos%2</translation>
    </message>
</context>
<context>
    <name>mindwick::TableError</name>
    <message>
        <source>No error</source>
        <translation>Ningún error</translation>
    </message>
    <message>
        <source>QueryReset - out of memory</source>
        <translation>Reinicio de consulta - memoria insuficiente</translation>
    </message>
    <message>
        <source>Invalid column name</source>
        <translation>Nombre de columna no válido</translation>
    </message>
    <message>
        <source>Create error - file already exists</source>
        <translation>Error al crear - el archivo ya existe</translation>
    </message>
    <message>
        <source>Open error - file could not be opened</source>
        <translation>Error al abrir - no se pudo abrir el archivo</translation>
    </message>
    <message>
        <source>Create error - out of memory</source>
        <translation>Error al crear - memoria insuficiente</translation>
    </message>
    <message>
        <source>Open error - out of memory</source>
        <translation>Error al abrir - memoria insuficiente</translation>
    </message>
    <message>
        <source>Read error - ivalid record number</source>
        <translation>Error de lectura - número de registro no válido</translation>
    </message>
    <message>
        <source>Read error - record is deleted</source>
        <translation>Error de lectura - el registro está eliminado</translation>
    </message>
    <message>
        <source>Write error - record is locked</source>
        <translation>Error de escritura - el registro está bloqueado</translation>
    </message>
    <message>
        <source>Write error - invalid record number</source>
        <translation>Error de escritura - número de registro no válido</translation>
    </message>
    <message>
        <source>Write error - record is deleted</source>
        <translation>Error de escritura - el registro está eliminado</translation>
    </message>
    <message>
        <source>Delete error - record is locked</source>
        <translation>Error al eliminar - el registro está bloqueado</translation>
    </message>
    <message>
        <source>Delete error - invalid record number</source>
        <translation>Error al eliminar - número de registro no válido</translation>
    </message>
    <message>
        <source>Delete error - record is already deleted</source>
        <translation>Error al eliminar - el registro ya está eliminado</translation>
    </message>
    <message>
        <source>Undelete error - record is locked</source>
        <translation>Error al restaurar - el registro está bloqueado</translation>
    </message>
    <message>
        <source>Undelete error - invalid record number</source>
        <translation>Error al restaurar - número de registro no válido</translation>
    </message>
    <message>
        <source>Undelete error - record is not deleted</source>
        <translation>Error al restaurar - el registro no está eliminado</translation>
    </message>
    <message>
        <source>Query error - can&apos;t query after SORT</source>
        <translation>Error de consulta - no se puede consultar después de SORT</translation>
    </message>
    <message>
        <source>Query error - invalid column name</source>
        <translation>Error de consulta - nombre de columna no válido</translation>
    </message>
    <message>
        <source>Query error - invalid operator</source>
        <translation>Error de consulta - operador no válido</translation>
    </message>
    <message>
        <source>Query error - out of memory</source>
        <translation>Error de consulta - memoria insuficiente</translation>
    </message>
    <message>
        <source>Query error - CONTAINS is only valid for STRINGS</source>
        <translation>Error de consulta - CONTAINS solo es válido para STRINGS</translation>
    </message>
    <message>
        <source>Query error - A NEW query must precede an OR or AND query</source>
        <translation>Error de consulta - una consulta NEW debe preceder a una consulta OR o AND</translation>
    </message>
    <message>
        <source>Sort error - invalid column name</source>
        <translation>Error de ordenación - nombre de columna no válido</translation>
    </message>
    <message>
        <source>Sort error - out of memory</source>
        <translation>Error de ordenación - memoria insuficiente</translation>
    </message>
    <message>
        <source>Load error - unable to open file</source>
        <translation>Error de carga - no se puede abrir el archivo</translation>
    </message>
    <message>
        <source>Load error - invalid input data format</source>
        <translation>Error de carga - formato de datos de entrada no válido</translation>
    </message>
    <message>
        <source>Load error - out of memory</source>
        <translation>Error de carga - memoria insuficiente</translation>
    </message>
    <message>
        <source>Export error - unable to open output file</source>
        <translation>Error de exportación - no se puede abrir el archivo de salida</translation>
    </message>
    <message>
        <source>Export error - out of memory</source>
        <translation>Error de exportación - memoria insuficiente</translation>
    </message>
    <message>
        <source>Update error - no record to update</source>
        <translation>Error de actualización - no hay ningún registro que actualizar</translation>
    </message>
    <message>
        <source>QueryUpdate error - invalid set statement</source>
        <translation>Error de actualización por consulta - instrucción SET no válida</translation>
    </message>
    <message>
        <source>QueryUpdate error - invalid column name</source>
        <translation>Error de actualización por consulta - nombre de columna no válido</translation>
    </message>
    <message>
        <source>QueryUpdate error - can only SET strings</source>
        <translation>Error de actualización por consulta - SET solo admite cadenas</translation>
    </message>
    <message>
        <source>QueryUpdate error - out of memory</source>
        <translation>Error de actualización por consulta - memoria insuficiente</translation>
    </message>
    <message>
        <source>Lock error - record is deleted</source>
        <translation>Error de bloqueo - el registro está eliminado</translation>
    </message>
    <message>
        <source>Lock error - invalid record number</source>
        <translation>Error de bloqueo - número de registro no válido</translation>
    </message>
    <message>
        <source>Lock error - record is already locked</source>
        <translation>Error de bloqueo - el registro ya está bloqueado</translation>
    </message>
    <message>
        <source>UnLock error - record is deleted</source>
        <translation>Error de desbloqueo - el registro está eliminado</translation>
    </message>
    <message>
        <source>UnLock error - invalid record number</source>
        <translation>Error de desbloqueo - número de registro no válido</translation>
    </message>
    <message>
        <source>UnLock error - record isn&apos;t already locked</source>
        <translation>Error de desbloqueo - el registro no está bloqueado</translation>
    </message>
    <message>
        <source>IsLocked error - record is deleted</source>
        <translation>Error de comprobación de bloqueo - el registro está eliminado</translation>
    </message>
    <message>
        <source>IsLocked error - invalid record number</source>
        <translation>Error de comprobación de bloqueo - número de registro no válido</translation>
    </message>
    <message>
        <source>SetReadCache error - out of memory</source>
        <translation>Error de la caché de lectura - memoria insuficiente</translation>
    </message>
    <message>
        <source>Compress error - out of memory</source>
        <translation>Error al compactar - memoria insuficiente</translation>
    </message>
    <message>
        <source>Compress error - unable to rename</source>
        <translation>Error al compactar - no se puede renombrar</translation>
    </message>
    <message>
        <source>Compress error - unable to delete temp db</source>
        <translation>Error al compactar - no se puede eliminar la tabla temporal</translation>
    </message>
    <message>
        <source>Compress error - unable to open temp file</source>
        <translation>Error al compactar - no se puede abrir el archivo temporal</translation>
    </message>
    <message>
        <source>Create error - invalid column definition</source>
        <translation>Error al crear - definición de columna no válida</translation>
    </message>
    <message>
        <source>Create error - file could not be created</source>
        <translation>Error al crear - no se pudo crear el archivo</translation>
    </message>
    <message>
        <source>Read error - unable to read file</source>
        <translation>Error de lectura - no se puede leer el archivo</translation>
    </message>
    <message>
        <source>Write error - unable to access file</source>
        <translation>Error de escritura - no se puede acceder al archivo</translation>
    </message>
    <message>
        <source>Delete error - unable to access file</source>
        <translation>Error al eliminar - no se puede acceder al archivo</translation>
    </message>
    <message>
        <source>Append error - no open file</source>
        <translation>Error al añadir - no hay ningún archivo abierto</translation>
    </message>
    <message>
        <source>Append error - unable to write file</source>
        <translation>Error al añadir - no se puede escribir el archivo</translation>
    </message>
    <message>
        <source>Compress error - unable to write temp file</source>
        <translation>Error al compactar - no se puede escribir el archivo temporal</translation>
    </message>
    <message>
        <source>Query error - word or text too long</source>
        <translation>Error de consulta - palabra o texto demasiado largo</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>mindwick::TableFailure</name>
    <message>
        <source>Mindwick cannot write %1:
%2
The reminders are shown, but cannot be changed.</source>
        <comment>%1 the file name, %2 why (for example: Read-only file system)</comment>
        <translation>Mindwick no puede escribir %1:
%2
Los recordatorios se muestran, pero no se pueden cambiar.</translation>
    </message>
    <message>
        <source>Mindwick cannot read %1:
%2</source>
        <comment>%1 the file name, %2 why</comment>
        <translation>Mindwick no puede leer %1:
%2</translation>
    </message>
    <message>
        <source>The reminder could not be saved.</source>
        <translation>No se pudo guardar el aviso.</translation>
    </message>
    <message>
        <source>The reminder could not be deleted.</source>
        <translation>No se pudo eliminar el aviso.</translation>
    </message>
    <message>
        <source>The reminder table could not be tidied up.</source>
        <translation>No se pudo ordenar la tabla de avisos.</translation>
    </message>
    <message>
        <source>The years could not be incremented.</source>
        <translation>No se pudieron incrementar los años.</translation>
    </message>
    <message>
        <source>The years were incremented only in part; please try again.</source>
        <translation>Los años solo se incrementaron en parte; inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The deleted reminders could not be brought back.</source>
        <translation>No se pudieron recuperar los avisos eliminados.</translation>
    </message>
    <message>
        <source>Mindwick cannot read %1: the file is damaged. Mindwick leaves it as it is.
mindwick-table info %2 shows what is wrong with it.</source>
        <comment>%1 the file name, %2 its full path</comment>
        <translation>Mindwick no puede leer %1: el archivo está dañado. Mindwick lo deja como está.
mindwick-table info %2 muestra qué le pasa.</translation>
    </message>
    <message>
        <source>A copy from before the last tidy-up is at hand: %1</source>
        <comment>%1 the copy&apos;s full path</comment>
        <translation>Hay una copia de antes de la última limpieza: %1</translation>
    </message>
</context>
<context>
    <name>mindwick::TrayWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit reminders</source>
        <translation>&amp;Editar avisos</translation>
    </message>
    <message>
        <source>&amp;About Mindwick...</source>
        <translation>&amp;Acerca de Mindwick...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Mindwick - right click for menu</source>
        <translation>Mindwick - clic derecho para el menú</translation>
    </message>
    <message>
        <source>Sorry, the database is currently in use!
Please try again in a few seconds</source>
        <translation>¡La base de datos está en uso!
Vuelva a intentarlo en unos segundos</translation>
    </message>
    <message>
        <source>Please close the edit dialog first.</source>
        <translation>Cierre primero la ventana de edición.</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importar…</translation>
    </message>
    <message>
        <source>Ex&amp;port…</source>
        <translation>E&amp;xportar…</translation>
    </message>
    <message>
        <source>Mindwick runs in the background</source>
        <translation>Mindwick funciona en segundo plano</translation>
    </message>
    <message>
        <source>There is no system tray here. Alarms still pop up. To edit your reminders, start Mindwick again from the applications menu, or run mindwick --edit.</source>
        <translation>Aquí no hay bandeja del sistema. Los avisos siguen apareciendo. Para editar sus avisos, vuelva a iniciar Mindwick desde el menú de aplicaciones o ejecute mindwick --edit.</translation>
    </message>
    <message>
        <source>The snooze could not be stored (%1).</source>
        <translation>No se pudo guardar el aplazamiento (%1).</translation>
    </message>
    <message>
        <source>Close the reminder list first.</source>
        <translation>Cierre primero la lista de avisos.</translation>
    </message>
    <message numerus="yes">
        <source>%n reminder(s) changed here and on the calendar server. The server&apos;s version is kept; yours is kept as &quot;Conflict copy: …&quot;.</source>
        <translation>
            <numerusform>Un recordatorio se cambió aquí y en el servidor de calendario. Se conserva la versión del servidor; la suya se guarda como «Conflict copy: …».</numerusform>
            <numerusform>%n recordatorios se cambiaron aquí y en el servidor de calendario. Se conservan las versiones del servidor; las suyas se guardan como «Conflict copy: …».</numerusform>
        </translation>
    </message>
    <message>
        <source>Calendar sync</source>
        <translation>Sincronización del calendario</translation>
    </message>
    <message>
        <source>&amp;Sync now</source>
        <translation>Si&amp;ncronizar ahora</translation>
    </message>
</context>
</TS>
