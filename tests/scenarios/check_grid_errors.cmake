# The script tool in a fresh process whose data folder (ZORIDIVOD_DATA_DIR)
# lacks the OSTN15 grid, and then holds a geoid changed in one byte: each
# time the OSTN15 entry is disabled, the file and its fault given as the
# reason, and the Helmert figures stay. MODE is "" for the model or "--ui".
#   cmake -DTOOL=... [-DMODE=--ui] -DGRIDS=<data/ostn15> -DWORK=... -DSCRIPT=... -P check_grid_errors.cmake
set(ostn15 uk_os_OSTN15_NTv2_OSGBtoETRS.tif)
set(osgm15 uk_os_OSGM15_GB.tif)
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

file(MAKE_DIRECTORY ${WORK}/missing/ostn15)
file(COPY ${GRIDS}/${osgm15} DESTINATION ${WORK}/missing/ostn15)
play(missing
     "cannot read the OSTN15 grid ${WORK}/missing/ostn15/${ostn15}: No such file or directory")

file(MAKE_DIRECTORY ${WORK}/corrupt/ostn15)
file(COPY ${GRIDS}/${ostn15} ${GRIDS}/${osgm15} DESTINATION ${WORK}/corrupt/ostn15)
set(damaged ${WORK}/corrupt/ostn15/${osgm15})
file(READ ${damaged} byte OFFSET 100000 LIMIT 1 HEX)
if(byte STREQUAL "41")
  file(WRITE ${WORK}/byte "B")
else()
  file(WRITE ${WORK}/byte "A")
endif()
execute_process(COMMAND dd if=${WORK}/byte of=${damaged} bs=1 seek=100000 conv=notrunc status=none
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot change one byte of ${damaged}")
endif()
play(corrupt "cannot use the OSGM15 geoid ${damaged}: its checksum differs from the one this \
program was built with")
