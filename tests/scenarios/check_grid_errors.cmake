# The script tool in a fresh process whose data folder (ZORIDIVOD_DATA_DIR)
# lacks the OSTN15 grid, and then holds a geoid changed in one byte: each
# time the OSTN15 entry is disabled, the file and its fault given as the
# reason, and the Helmert figures stay. MODE is "" for the model or "--ui".
#   cmake -DTOOL=... [-DMODE=--ui] -DGRIDS=<data/ostn15> -DWORK=... -DSCRIPT=... -P check_grid_errors.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../ostn15/grid_folders.cmake)
file(REMOVE_RECURSE ${WORK})

function(play name expected_reason)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ZORIDIVOD_DATA_DIR=${WORK}/${name}
                          ${TOOL} ${MODE} ${SCRIPT}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(line "transform ostn15 disabled \"${expected_reason}\"\n")
  string(REPLACE "${line}${line}" "" rest "${out}")
  if(NOT rc EQUAL 0 OR NOT rest STREQUAL "3 passed, 0 failed\n")
    message(FATAL_ERROR "${name}: exit ${rc}, standard output '${out}', standard error '${err}'")
  endif()
endfunction()

grid_folder(${WORK}/missing ${osgm15})
play(missing
     "cannot read the OSTN15 grid ${WORK}/missing/ostn15/${ostn15}: No such file or directory")

grid_folder(${WORK}/corrupt ${ostn15} ${osgm15})
set(damaged ${WORK}/corrupt/ostn15/${osgm15})
damage_one_byte(${damaged})
play(corrupt "cannot use the OSGM15 geoid ${damaged}: its checksum differs from the one this \
program was built with")
