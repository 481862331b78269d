# Every target of ours calls mindwick_warnings(target).
function(mindwick_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                           -Wno-sign-conversion -Wnon-virtual-dtor)
  if(MINDWICK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
