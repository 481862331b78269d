# The platform seams: the settings file format, replacing a file whole and
# the instance guard.
mindwick_test(profile_file_test SOURCES profile_file_test.cc LIBS mindwick_platform)
mindwick_test(whole_file_test SOURCES whole_file_test.cc LIBS mindwick_platform)
mindwick_test(instance_guard_test SOURCES instance_guard_test.cc LIBS mindwick_platform)
mindwick_test(profile_file_corpus_test
              SOURCES profile_file_corpus_test.cc ${PROJECT_SOURCE_DIR}/fuzz/profile_file_check.cc
              LIBS mindwick_platform)
mindwick_test(display_platform_test SOURCES display_platform_test.cc LIBS mindwick_platform)
