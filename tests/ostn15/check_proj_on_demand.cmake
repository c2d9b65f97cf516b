# PROJ and the libraries it brings are loaded only when OSTN15 is first used:
# neither program loads them to start, nor the batch converter to convert by
# the Helmert shift; a run with --transform ostn15 loads them and converts.
# The dynamic loader's own account (LD_DEBUG=files) tells what was loaded.
#   cmake -DCONVERT=... -DWINDOW=... -DWORK=... -P check_proj_on_demand.cmake
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/point.txt "51.48936564950 -0.11992557180\n")

function(loaded_libraries out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=files ${ARGN}
                  INPUT_FILE ${WORK}/point.txt
                  RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN} exited with ${rc}:\n${stderr}")
  endif()
  set(${out} "${stderr}" PARENT_SCOPE)
  set(${out}_stdout "${stdout}" PARENT_SCOPE)
endfunction()

loaded_libraries(window ${WINDOW} --version)
loaded_libraries(helmert ${CONVERT} --no-header)
loaded_libraries(ostn15 ${CONVERT} --no-header --transform ostn15)

foreach(run window helmert)
  if(${run} MATCHES "file=libproj")
    message(FATAL_ERROR "the ${run} run loaded PROJ:\n${${run}}")
  endif()
endforeach()
if(NOT ostn15 MATCHES "file=libproj\\.so\\.[0-9]+ \\[0\\]; +dynamically loaded by")
  message(FATAL_ERROR "the OSTN15 run did not load PROJ on demand:\n${ostn15}")
endif()
# TP09's National Grid figures, by the grid.
if(NOT ostn15_stdout MATCHES ",530624\\.97,178388\\.46,TQ 30624 78388,\n$")
  message(FATAL_ERROR "the OSTN15 run gave: ${ostn15_stdout}")
endif()
