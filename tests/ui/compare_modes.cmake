# Plays one script through converter-script against the window model and
# against the real window (--ui), and fails unless both give the same exit
# code, the same standard output with the trace lines ("> NAME") removed, and
# the same script errors.
#   cmake -DTOOL=... -DSCENARIO=... -DWORK=dir -P compare_modes.cmake
foreach(mode model ui)
  if(mode STREQUAL "ui")
    set(flag --ui)
  else()
    set(flag)
  endif()
  execute_process(
    COMMAND ${TOOL} ${flag} ${SCENARIO}
    RESULT_VARIABLE rc_${mode}
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  # Key-by-key typing raises more events than one edit: drop the trace.
  string(REGEX REPLACE "\n> [^\n]*" "" out "\n${out}")
  string(SUBSTRING "${out}" 1 -1 out_${mode})
  string(REGEX MATCHALL "error line [^\n]*" errors_${mode} "${err}")
  if(rc_${mode} MATCHES "[^0-9]")
    message(FATAL_ERROR "${mode} run did not finish: ${rc_${mode}}\n${err}")
  endif()
endforeach()

get_filename_component(name ${SCENARIO} NAME_WE)
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/${name}.model.out "${out_model}")
file(WRITE ${WORK}/${name}.ui.out "${out_ui}")
if(NOT out_model STREQUAL out_ui)
  execute_process(COMMAND diff -u ${WORK}/${name}.model.out ${WORK}/${name}.ui.out
                  OUTPUT_VARIABLE difference)
  message(FATAL_ERROR "the window shows other texts than the model:\n${difference}")
endif()
if(NOT rc_model STREQUAL rc_ui)
  message(FATAL_ERROR "exit code ${rc_model} for the model, ${rc_ui} for the window")
endif()
if(NOT errors_model STREQUAL errors_ui)
  message(FATAL_ERROR "script errors differ:\nmodel: ${errors_model}\nwindow: ${errors_ui}")
endif()
