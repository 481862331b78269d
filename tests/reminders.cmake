# Reminders: the row codec and due test, the texts, the settings, the busy
# flag and the scheduler. Threaded units carry the tsan label.
mindwick_test(reminder_row_test SOURCES reminder_row_test.cc LIBS mindwick_reminders)
mindwick_test(occurrence_delivery_test SOURCES occurrence_delivery_test.cc LIBS mindwick_reminders)
mindwick_test(reminder_rule_test SOURCES reminder_rule_test.cc LIBS mindwick_reminders)
mindwick_test(rule_expansion_test SOURCES rule_expansion_test.cc LIBS mindwick_rules)
mindwick_test(rule_words_test SOURCES rule_words_test.cc LIBS mindwick_reminders)
mindwick_test(rule_choice_test SOURCES rule_choice_test.cc LIBS mindwick_rules)
mindwick_test(record_migration_test SOURCES record_migration_test.cc
              LIBS mindwick_table_tool mindwick_test_support)
mindwick_test(reminder_text_test SOURCES reminder_text_test.cc LIBS mindwick_reminders)
mindwick_test(settings_test SOURCES settings_test.cc LIBS mindwick_reminders)
mindwick_test(table_busy_flag_test SOURCES table_busy_flag_test.cc LIBS mindwick_reminders
              LABELS tsan)
mindwick_test(scheduler_thread_test SOURCES scheduler_thread_test.cc
              LIBS mindwick_reminders mindwick_test_support LABELS tsan)
mindwick_test(scheduler_rules_test SOURCES scheduler_rules_test.cc
              LIBS mindwick_reminders mindwick_test_support LABELS tsan)
mindwick_test(catch_up_test SOURCES catch_up_test.cc LIBS mindwick_reminders LABELS tsan)
mindwick_test(reminder_commands_test SOURCES reminder_commands_test.cc
              LIBS mindwick_table_tool mindwick_test_support)
mindwick_test(snooze_store_test SOURCES snooze_store_test.cc LIBS mindwick_reminders mindwick_test_support)
# The days of generated rules against python3-dateutil's rrule, through the
# table tool's add --rule and scan --at.
find_program(MINDWICK_SYSTEM_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
add_test(NAME rule_expansion_against_dateutil
         COMMAND ${MINDWICK_SYSTEM_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/rules/rule_expansion_check.py
                 $<TARGET_FILE:mindwick-table>)
# About 1 000 runs of the tool: minutes under the sanitizers on a busy machine.
set_tests_properties(rule_expansion_against_dateutil PROPERTIES TIMEOUT 2400)
