# Reminders: the row codec and due test, the texts, the settings, the busy
# flag and the scheduler. Threaded units carry the tsan label.
mindwick_test(reminder_row_test SOURCES reminder_row_test.cc LIBS mindwick_reminders)
mindwick_test(occurrence_delivery_test SOURCES occurrence_delivery_test.cc LIBS mindwick_reminders)
mindwick_test(reminder_rule_test SOURCES reminder_rule_test.cc LIBS mindwick_reminders)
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
mindwick_test(catch_up_test SOURCES catch_up_test.cc LIBS mindwick_reminders LABELS tsan)
mindwick_test(reminder_commands_test SOURCES reminder_commands_test.cc
              LIBS mindwick_table_tool mindwick_test_support)
mindwick_test(snooze_store_test SOURCES snooze_store_test.cc LIBS mindwick_reminders mindwick_test_support)
