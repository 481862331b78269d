# Tests of the query engine, sorting and set statements: their pure helpers,
# the operations on a table, out-of-memory and read faults, and a model test.
mindwick_test(table_query_helpers_test
              SOURCES statement_words_test.cc value_words_test.cc field_value_test.cc
                      date_time_math_test.cc set_operation_test.cc
              LIBS mindwick_table)
mindwick_test(table_query_test
              SOURCES query_fixture.cc table_query_test.cc table_sort_test.cc
                      table_query_update_test.cc table_query_faults_test.cc
              LIBS mindwick_table mindwick_test_support)
mindwick_test(table_query_model_test
              SOURCES query_fixture.cc table_query_model_test.cc
              LIBS mindwick_table mindwick_test_support)
mindwick_test(table_query_tool_test SOURCES query_fixture.cc table_query_tool_test.cc
              LIBS mindwick_table_tool mindwick_test_support)
