# Warnings for our own targets only; outside headers come in as system includes.
function(rekora_target_options target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    target_compile_definitions(${target} PRIVATE QT_DEPRECATED_WARNINGS QT_NO_FOREACH)
endfunction()
