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
endif()
if(MINDWICK_GUI AND TARGET mindwick_app)
  mindwick_test(tray_window_test SOURCES tray_window_test.cc LIBS mindwick_app Qt6::Test
                LABELS app)
endif()
