# Tests of the Qt program: the dialog-unit layout helper, the tray window and
# its dialogs, the alarm popup, and the end-to-end runs of the real program.
if(MINDWICK_GUI)
  mindwick_test(dialog_units_test SOURCES dialog_units_test.cc LIBS mindwick_ui Qt6::Test
                LABELS app)
endif()
