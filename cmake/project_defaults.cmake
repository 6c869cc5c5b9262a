# Settings for the project's own targets only; third-party code keeps its own flags.
function(dfc_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wconversion -Wshadow)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/sanitize.cmake)
