# Tests of the table engine's file format, record operations, read cache,
# errors and Create, and the replay of the fuzz corpus.
mindwick_test(table_format_test SOURCES format_test.cc error_text_test.cc
              LIBS mindwick_table mindwick_test_support)
mindwick_test(table_file_test
              SOURCES table_file_test.cc table_open_test.cc table_cache_test.cc
                      table_faults_test.cc create_test.cc
              LIBS mindwick_table mindwick_test_support)
