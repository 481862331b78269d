# Warnings every target of ours is built with; errors unless MINDWICK_WERROR is off.
function(mindwick_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                           -Wno-sign-conversion -Wnon-virtual-dtor)
  # GCC 12 at -O3 reports overlapping copies inside std::string's own
  # concatenation ("literal" + std::string) that cannot happen (GCC bug
  # 105651, mended in GCC 13); as an error it stops the Release build.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(MINDWICK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
