# Neither program loads PROJ's library, not even to convert by OSTN15, whose
# grids they read themselves, nor GDAL's: the dynamic loader's own account
# (LD_DEBUG=files) names neither libproj nor libgdal. With PROJ_DEBUG set, as a user of PROJ's
# tools may have it, an OSTN15 run writes nothing on standard error.
#   cmake -DCONVERT=... [-DWINDOW=...] -DWORK=... -P check_without_proj.cmake
file(MAKE_DIRECTORY ${WORK})
# TP09, and a point beyond the grid.
file(WRITE ${WORK}/points.txt "51.48936564950 -0.11992557180\n62 -3\n")

function(run out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${ARGN}
                  INPUT_FILE ${WORK}/points.txt
                  RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  set(${out}_rc "${rc}" PARENT_SCOPE)
  set(${out}_stderr "${stderr}" PARENT_SCOPE)
  set(${out}_stdout "${stdout}" PARENT_SCOPE)
endfunction()

set(runs helmert ostn15)
if(DEFINED WINDOW)
  run(window LD_DEBUG=files ${WINDOW} --version)
  list(APPEND runs window)
else()
  set(window_rc 0)
endif()
run(helmert LD_DEBUG=files ${CONVERT} --no-header)
run(ostn15 LD_DEBUG=files ${CONVERT} --no-header --transform ostn15)
# Nor GDAL, which only a GeoPackage's run loads.
foreach(name ${runs})
  if(${name}_stderr MATCHES "file=libproj")
    message(FATAL_ERROR "the ${name} run loaded PROJ:\n${${name}_stderr}")
  endif()
  if(${name}_stderr MATCHES "file=libgdal")
    message(FATAL_ERROR "the ${name} run loaded GDAL:\n${${name}_stderr}")
  endif()
endforeach()
# 62° N 3° W lies outside the National Grid: that row's error is exit 1.
if(NOT window_rc EQUAL 0 OR NOT helmert_rc EQUAL 1)
  message(FATAL_ERROR "exit ${window_rc} and ${helmert_rc}:\n${window_stderr}${helmert_stderr}")
endif()

run(debug PROJ_DEBUG=3 ${CONVERT} --no-header --transform ostn15 --jobs 4)
# TP09's National Grid figures, by the grid; the other row outside it.
if(NOT debug_stdout MATCHES ",530624\\.97,178388\\.46,TQ 30624 78388,\n62 -3,62,-3,,,,,,outside the OSTN15 grid\n$"
   OR NOT debug_rc EQUAL 1)
  message(FATAL_ERROR "the OSTN15 run gave (exit ${debug_rc}):\n${debug_stdout}")
endif()
if(NOT debug_stderr STREQUAL "")
  message(FATAL_ERROR "with PROJ_DEBUG set the OSTN15 run wrote:\n${debug_stderr}")
endif()
