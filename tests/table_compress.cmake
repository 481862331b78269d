# Compaction, the recovery of an interrupted compaction, and the crash-point
# loop over Compress, Append, Write and Delete (forked children).
mindwick_test(table_compress_test
              SOURCES table_compress_test.cc table_recovery_test.cc table_power_loss_test.cc
              LIBS mindwick_table mindwick_test_support)
mindwick_test(table_crash_test SOURCES table_crash_test.cc
              LIBS mindwick_table mindwick_test_support)
mindwick_test(table_tool_compress_test SOURCES table_tool_compress_test.cc
              LIBS mindwick_table_tool mindwick_test_support)
