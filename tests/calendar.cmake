# Reminders as iCalendar events: the export read back by python3-icalendar
# (Debian's own python, where the package lives), the round trip, the
# import's table of cases and the replay of the import's fuzz corpus.
find_program(MINDWICK_SYSTEM_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
add_test(NAME calendar_export_read_back
         COMMAND ${MINDWICK_SYSTEM_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/calendar/export_read_back.py
                 $<TARGET_FILE:mindwick-table>)
add_test(NAME calendar_export_edit_export
         COMMAND ${MINDWICK_SYSTEM_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/calendar/export_edit_export.py
                 $<TARGET_FILE:mindwick-table>)
mindwick_test(calendar_import_test SOURCES calendar_import_test.cc calendar_round_trip_test.cc
              LIBS mindwick_table_tool mindwick_test_support)
mindwick_test(calendar_corpus_test
              SOURCES calendar_corpus_test.cc ${PROJECT_SOURCE_DIR}/fuzz/calendar_import_check.cc
              LIBS mindwick_table_tool mindwick_test_support)
add_test(NAME calendar_rules_read_back
         COMMAND ${MINDWICK_SYSTEM_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/calendar/rules_read_back.py
                 $<TARGET_FILE:mindwick-table> ${CMAKE_CURRENT_SOURCE_DIR}/calendar/rules.ics)
