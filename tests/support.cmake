# Shared test helpers: temporary directories, an in-memory and a fault-injecting
# FileSystem, and hand-built table file images.
add_library(mindwick_test_support STATIC
  support/fault_file_system.cc
  support/mem_file_system.cc
  support/table_image.cc
  support/temp_dir.cc
)
target_include_directories(mindwick_test_support PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(mindwick_test_support PUBLIC mindwick_table)
mindwick_warnings(mindwick_test_support)
