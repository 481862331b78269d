# Synchronisation with calendar servers: the WebDAV answers of both test
# servers, one reminder as a server's object and back, the state file, and
# the whole sync of two machines' tables and an independent CalDAV client
# (python3-caldav) against a real Radicale and a real Xandikos started on
# 127.0.0.1; the same through a fault proxy, and killed at every step.
mindwick_test(sync_multistatus_test SOURCES sync_multistatus_test.cc reminder_event_test.cc
              LIBS mindwick_sync mindwick_test_support LABELS sync)
foreach(server radicale xandikos)
  add_test(NAME sync_two_machines_${server}
           COMMAND ${MINDWICK_SYSTEM_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/sync/two_machines.py
                   $<TARGET_FILE:mindwick-table> ${server})
  set_tests_properties(sync_two_machines_${server} PROPERTIES LABELS sync TIMEOUT 300)
endforeach()
add_test(NAME sync_faults
         COMMAND ${MINDWICK_SYSTEM_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/sync/faults.py
                 $<TARGET_FILE:mindwick-table>)
set_tests_properties(sync_faults PROPERTIES LABELS sync TIMEOUT 600)
mindwick_test(sync_table_access_test SOURCES sync_table_access_test.cc
              LIBS mindwick_sync mindwick_test_support LABELS sync)
# The account's password in a real secret store (GNOME Keyring on a private
# session bus) and on a bus where none answers.
add_executable(secret_store_test secret_store_test.cc)
target_link_libraries(secret_store_test PRIVATE mindwick_sync GTest::gtest GTest::gtest_main)
target_include_directories(secret_store_test PRIVATE ${PROJECT_SOURCE_DIR})
mindwick_warnings(secret_store_test)
add_test(NAME sync_secret_store
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/sync/secret_store.sh
                 $<TARGET_FILE:secret_store_test>)
set_tests_properties(sync_secret_store PROPERTIES LABELS sync TIMEOUT 300)
if(MINDWICK_GUI)
  # The calendar server dialog keeping the password in that store.
  add_test(NAME ui_account_secret_store
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/sync/secret_store.sh
                   $<TARGET_FILE:account_dialog_test> --gtest_filter=*WithASecretStore*)
  set_tests_properties(ui_account_secret_store PROPERTIES LABELS "ui" TIMEOUT 300
                       ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()
