# Runs the script tool on one scenario and checks its exit code, and, when
# given, its standard output against a file and its standard error against a
# regular expression.
#   cmake -DTOOL=... -DSCENARIO=... -DRC=N [-DSTDOUT_FILE=...] [-DSTDERR_REGEX=...] -P check_run.cmake
execute_process(
  COMMAND ${TOOL} ${SCENARIO}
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
if(DEFINED STDERR_REGEX AND NOT err MATCHES "${STDERR_REGEX}")
  message(FATAL_ERROR "standard error does not match ${STDERR_REGEX}\ngot:\n${err}")
endif()
