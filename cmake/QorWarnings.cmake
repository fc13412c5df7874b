# Warnings apply to our own targets only; third-party headers come in as
# SYSTEM includes so they never trip -Werror.
function(qor_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(QOR_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
