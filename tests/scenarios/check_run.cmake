# Runs the script tool on one or two script files and checks its exit code,
# and, when given, its standard output against a file or a regular
# expression, and its standard error against a file.
#   cmake -DTOOL=... -DSCENARIO=... [-DSCENARIO2=...] -DRC=N [-DSTDOUT_FILE=...]
#         [-DSTDOUT_REGEX=...] [-DSTDERR_FILE=...] -P check_run.cmake
execute_process(
  COMMAND ${TOOL} ${SCENARIO} ${SCENARIO2}
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT rc STREQUAL RC)
  message(FATAL_ERROR "exit code ${rc}, expected ${RC}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(DEFINED STDOUT_FILE)
  file(READ ${STDOUT_FILE} want)
  if(NOT out STREQUAL want)
    message(FATAL_ERROR "standard output differs from ${STDOUT_FILE}\ngot:\n${out}")
  endif()
endif()
if(DEFINED STDOUT_REGEX AND NOT out MATCHES "${STDOUT_REGEX}")
  message(FATAL_ERROR "standard output does not match ${STDOUT_REGEX}\ngot:\n${out}")
endif()
if(DEFINED STDERR_FILE)
  file(READ ${STDERR_FILE} want)
  if(NOT err STREQUAL want)
    message(FATAL_ERROR "standard error differs from ${STDERR_FILE}\ngot:\n${err}")
  endif()
endif()
