# Draws every picture into DRAWN and compares each, byte for byte, with its
# committed copy under COMMITTED (the bmp and icons folders); a picture that
# only one side has fails too.
file(REMOVE_RECURSE "${DRAWN}")
execute_process(COMMAND "${DRAW}" "${DRAWN}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the drawing program failed: ${status}")
endif()

file(GLOB_RECURSE drawn RELATIVE "${DRAWN}" "${DRAWN}/*")
file(GLOB_RECURSE committed RELATIVE "${COMMITTED}" "${COMMITTED}/bmp/*" "${COMMITTED}/icons/*")
list(SORT drawn)
list(SORT committed)
if(NOT drawn STREQUAL committed)
  message(FATAL_ERROR "drawn: ${drawn}\ncommitted: ${committed}")
endif()

set(different "")
foreach(name IN LISTS drawn)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${DRAWN}/${name}" "${COMMITTED}/${name}"
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    list(APPEND different "${name}")
  endif()
endforeach()
if(different)
  message(FATAL_ERROR "the committed pictures differ from what the drawing program draws: ${different}")
endif()
