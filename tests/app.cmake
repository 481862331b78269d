# Tests of the Qt program: the dialog-unit layout helper, the alarm popup,
# the about and exit dialogs, the help window, the tray window, and the
# end-to-end runs of the real program.
if(MINDWICK_GUI)
  mindwick_test(dialog_units_test SOURCES dialog_units_test.cc LIBS mindwick_ui Qt6::Test
                LABELS app)
  mindwick_test(alarm_popup_test SOURCES alarm_popup_test.cc LIBS mindwick_app_widgets Qt6::Test
                LABELS app)
  mindwick_test(app_dialogs_test SOURCES app_dialogs_test.cc LIBS mindwick_app_widgets Qt6::Test
                LABELS app)
  # The accessible tree of every dialog and the popup, offscreen.
  mindwick_test(accessibility_test SOURCES accessibility_test.cc
                LIBS mindwick_app mindwick_ui mindwick_reminders mindwick_table Qt6::Test
                LABELS app)
  mindwick_test(repeat_keeper_test SOURCES repeat_keeper_test.cc LIBS mindwick_app LABELS app)
  mindwick_test(tray_window_test SOURCES tray_window_test.cc
                LIBS mindwick_app mindwick_test_support Qt6::Test LABELS app)
  mindwick_test(reminder_app_test SOURCES reminder_app_test.cc LIBS mindwick_app Qt6::Test
                LABELS app)
  mindwick_test(edit_channel_test SOURCES edit_channel_test.cc LIBS mindwick_app Qt6::Test
                LABELS app)
  mindwick_test(desktop_notifier_test SOURCES desktop_notifier_test.cc LIBS mindwick_app
                LABELS app)
  # When the program syncs: changes close together, one at a time, a held
  # table tried again, the state line, the account and its password.
  mindwick_test(sync_runner_test SOURCES sync_runner_test.cc
                LIBS mindwick_app mindwick_test_support Qt6::Test LABELS app)

  add_test(NAME app_install_check
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/install_check.sh ${CMAKE_BINARY_DIR}
                   ${PROJECT_VERSION})
  set_tests_properties(app_install_check PROPERTIES LABELS "app" TIMEOUT 120
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/lsan.supp:print_suppressions=0")

  # Starts that cannot run (no display, no usable runtime directory).
  add_test(NAME app_start_failures
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/start_failures.sh $<TARGET_FILE:mindwick>)
  set_tests_properties(app_start_failures PROPERTIES LABELS "app;e2e" TIMEOUT 120
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/lsan.supp:print_suppressions=0")

  # The real program end to end, under Xvfb with the trayer tray host.
  add_executable(e2e_table e2e/e2e_table.cc)
  target_link_libraries(e2e_table PRIVATE mindwick_reminders mindwick_table)
  mindwick_warnings(e2e_table)
  # Add, change and delete a reminder and close its popup with the keyboard
  # alone.
  add_test(NAME app_keyboard_e2e
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/keyboard_e2e.sh $<TARGET_FILE:mindwick>
                   $<TARGET_FILE:e2e_table>)
  set_tests_properties(app_keyboard_e2e PROPERTIES
    LABELS "app;e2e" TIMEOUT 240 SKIP_RETURN_CODE 77 RUN_SERIAL TRUE
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/lsan.supp:print_suppressions=0")
  # Typing into another window while a popup appears: the popup takes
  # neither the focus nor the keys (with a window manager, openbox).
  add_executable(typing_window e2e/typing_window.cc)
  target_link_libraries(typing_window PRIVATE Qt6::Widgets)
  mindwick_warnings(typing_window)
  add_test(NAME app_focus_e2e
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/focus_e2e.sh $<TARGET_FILE:mindwick>
                   $<TARGET_FILE:e2e_table> $<TARGET_FILE:typing_window>)
  set_tests_properties(app_focus_e2e PROPERTIES
    LABELS "app;e2e" TIMEOUT 180 SKIP_RETURN_CODE 77 RUN_SERIAL TRUE
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/lsan.supp:print_suppressions=0")
  add_test(NAME app_tray_e2e
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/tray_e2e.sh $<TARGET_FILE:mindwick>
                   $<TARGET_FILE:e2e_table>)
  set_tests_properties(app_tray_e2e PROPERTIES
    LABELS "app;e2e" TIMEOUT 240 SKIP_RETURN_CODE 77 RUN_SERIAL TRUE
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/lsan.supp:print_suppressions=0")

  # The program's calendar sync against a real Radicale on 127.0.0.1: a
  # reminder goes up at the start, a phone's event comes down at
  # mindwick --sync.
  find_program(MINDWICK_SYSTEM_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
  add_test(NAME app_sync_e2e
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/sync_e2e.sh $<TARGET_FILE:mindwick>
                   $<TARGET_FILE:mindwick-table> ${MINDWICK_SYSTEM_PYTHON3})
  set_tests_properties(app_sync_e2e PROPERTIES
    LABELS "app;e2e;sync" TIMEOUT 120 SKIP_RETURN_CODE 77
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/lsan.supp:print_suppressions=0")

  # A desktop without a tray: the popups, the notice, and mindwick --edit.
  add_test(NAME app_notray_e2e
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/notray_e2e.sh $<TARGET_FILE:mindwick>
                   $<TARGET_FILE:e2e_table>)
  set_tests_properties(app_notray_e2e PROPERTIES
    LABELS "app;e2e" TIMEOUT 180 SKIP_RETURN_CODE 77 RUN_SERIAL TRUE
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/lsan.supp:print_suppressions=0")

  # A StatusNotifierItem host: a watcher of our own on a private bus.
  add_test(NAME app_sni_e2e
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/sni_e2e.sh $<TARGET_FILE:mindwick>
                   $<TARGET_FILE:e2e_table>)
  set_tests_properties(app_sni_e2e PROPERTIES
    LABELS "app;e2e" TIMEOUT 180 SKIP_RETURN_CODE 77 RUN_SERIAL TRUE
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/lsan.supp:print_suppressions=0")

  # The README's install steps after scripts/start's build, into a
  # temporary prefix, and the installed program started.
  add_test(NAME app_readme_install
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/readme_install.sh ${PROJECT_SOURCE_DIR}
                   ${CMAKE_BINARY_DIR})
  set_tests_properties(app_readme_install PROPERTIES
    LABELS "app;e2e" TIMEOUT 300 RUN_SERIAL TRUE
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/lsan.supp:print_suppressions=0")

  # A native Wayland client under a headless weston.
  add_test(NAME app_wayland_e2e
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/wayland_e2e.sh $<TARGET_FILE:mindwick>
                   $<TARGET_FILE:e2e_table>)
  set_tests_properties(app_wayland_e2e PROPERTIES
    LABELS "app;e2e" TIMEOUT 120 SKIP_RETURN_CODE 77 RUN_SERIAL TRUE)

  # Desktop notifications and snooze, with a private session bus and dunst.
  add_test(NAME app_notify_e2e
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/notify_e2e.sh $<TARGET_FILE:mindwick>
                   $<TARGET_FILE:e2e_table> $<TARGET_FILE:mindwick-table>)
  set_tests_properties(app_notify_e2e PROPERTIES
    LABELS "app;e2e" TIMEOUT 180 SKIP_RETURN_CODE 77 RUN_SERIAL TRUE
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/lsan.supp:print_suppressions=0")

  # A reminder missed while Mindwick was not running, and the trouble icon.
  add_test(NAME app_catchup_e2e
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/catchup_e2e.sh $<TARGET_FILE:mindwick>
                   $<TARGET_FILE:mindwick-table> $<TARGET_FILE:e2e_table>)
  set_tests_properties(app_catchup_e2e PROPERTIES
    LABELS "app;e2e" TIMEOUT 240 SKIP_RETURN_CODE 77 RUN_SERIAL TRUE
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/lsan.supp:print_suppressions=0")
endif()
