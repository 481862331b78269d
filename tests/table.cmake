# Tests of the table engine's file format, record operations, read cache,
# errors and Create, the table tool, and the replay of the fuzz corpus.
mindwick_test(table_format_test SOURCES format_test.cc error_text_test.cc
              LIBS mindwick_table mindwick_test_support)
mindwick_test(table_file_test
              SOURCES table_file_test.cc table_open_test.cc table_cache_test.cc
                      table_faults_test.cc table_map_test.cc record_cache_test.cc
                      record_map_test.cc
              LIBS mindwick_table mindwick_test_support)
mindwick_test(table_tool_test SOURCES create_test.cc table_tool_test.cc
              LIBS mindwick_table_tool mindwick_test_support)
target_compile_definitions(table_tool_test PRIVATE
                           MINDWICK_TABLE_TOOL="$<TARGET_FILE:mindwick-table>")
add_dependencies(table_tool_test mindwick-table)
mindwick_test(fuzz_corpus_test
              SOURCES fuzz_corpus_test.cc ${PROJECT_SOURCE_DIR}/fuzz/table_open_scan.cc
                      ${PROJECT_SOURCE_DIR}/tools/field_format.cc
              LIBS mindwick_table mindwick_test_support)
