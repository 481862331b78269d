# Tests of the editing dialogs, on Qt's offscreen platform, driven through the
# controls' template ids.
if(MINDWICK_GUI)
  set(MINDWICK_UI_TEST_LIBS mindwick_ui mindwick_reminders mindwick_table mindwick_test_support
      Qt6::Test)
  mindwick_test(date_picker_test SOURCES date_picker_test.cc LIBS ${MINDWICK_UI_TEST_LIBS}
                LABELS ui)
  mindwick_test(options_dialog_test SOURCES options_dialog_test.cc LIBS ${MINDWICK_UI_TEST_LIBS}
                LABELS ui)
  mindwick_test(dialog_layout_test SOURCES dialog_layout_test.cc LIBS ${MINDWICK_UI_TEST_LIBS}
                LABELS ui)
  mindwick_test(list_dialog_test SOURCES list_dialog_test.cc LIBS ${MINDWICK_UI_TEST_LIBS}
                LABELS ui)
  mindwick_test(rule_form_test SOURCES rule_form_test.cc LIBS ${MINDWICK_UI_TEST_LIBS}
                LABELS ui)
  mindwick_test(edit_dialog_test SOURCES edit_dialog_test.cc LIBS ${MINDWICK_UI_TEST_LIBS}
                LABELS ui)
  mindwick_test(increment_years_test SOURCES increment_years_test.cc
                LIBS ${MINDWICK_UI_TEST_LIBS} LABELS ui)
  # The calendar server dialog, against a Radicale on 127.0.0.1.
  mindwick_test(account_dialog_test SOURCES account_dialog_test.cc
                LIBS ${MINDWICK_UI_TEST_LIBS} mindwick_sync LABELS ui)

  # Every dialog in every language: texts fit, nothing left in English.
  mindwick_test(translations_test SOURCES translations_test.cc
                LIBS ${MINDWICK_UI_TEST_LIBS} mindwick_app LABELS ui)
  # The .ts sources hold every text of the code, all translated.
  add_test(NAME translations_complete
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/translations_complete.sh
                   $<TARGET_FILE:Qt6::lupdate> ${PROJECT_SOURCE_DIR})
  set_tests_properties(translations_complete PROPERTIES LABELS ui TIMEOUT 120)
  # The translated help pages have the English pages' outline: no paragraph,
  # heading, link or <code> text left behind when an English page changes.
  find_program(MINDWICK_SYSTEM_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
  add_test(NAME help_pages_match
           COMMAND ${MINDWICK_SYSTEM_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/help_pages_match.py
                   ${PROJECT_SOURCE_DIR}/res/help)
  set_tests_properties(help_pages_match PROPERTIES LABELS ui TIMEOUT 30)

  # Pictures of the dialogs for the README (not a test):
  #   build/dev/tests/mindwick_ui_screenshots docs/images
  add_executable(mindwick_ui_screenshots ui_screenshots.cc)
  target_include_directories(mindwick_ui_screenshots PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(mindwick_ui_screenshots PRIVATE ${MINDWICK_UI_TEST_LIBS}
                                                        mindwick_app_widgets)
  mindwick_warnings(mindwick_ui_screenshots)
endif()

# The edit path of the real program end to end, under Xvfb with the trayer
# tray host (the harness and its table helper are app's).
if(MINDWICK_GUI)
  add_test(NAME ui_edit_e2e
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/edit_e2e.sh $<TARGET_FILE:mindwick>
                   $<TARGET_FILE:e2e_table>)
  set_tests_properties(ui_edit_e2e PROPERTIES
    LABELS "ui;e2e" TIMEOUT 240 SKIP_RETURN_CODE 77 RUN_SERIAL TRUE
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/lsan.supp:print_suppressions=0")
endif()
