# A program in a fresh process, its data folder set by ZORIDIVOD_DATA_DIR:
# with both grids intact it makes its figure; with the OSTN15 grid missing, or
# the OSGM15 geoid a copy with one byte changed, it names the file and why,
# exits 2, and writes no figure.
#   cmake -DPROGRAM=... -DGRIDS=<data/ostn15> -DWORK=... -P check_grid_errors.cmake
set(ostn15 uk_os_OSTN15_NTv2_OSGBtoETRS.tif)
set(osgm15 uk_os_OSGM15_GB.tif)
file(REMOVE_RECURSE ${WORK})

function(data_folder name)
  file(MAKE_DIRECTORY ${WORK}/${name}/ostn15)
  foreach(grid ${ARGN})
    file(COPY ${GRIDS}/${grid} DESTINATION ${WORK}/${name}/ostn15)
  endforeach()
endfunction()

function(run name expected_rc expected_out expected_err)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ZORIDIVOD_DATA_DIR=${WORK}/${name} ${PROGRAM}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc STREQUAL expected_rc OR NOT out MATCHES "${expected_out}"
     OR NOT err STREQUAL expected_err)
    message(FATAL_ERROR "${name}: exit ${rc}, standard output '${out}', standard error '${err}'")
  endif()
endfunction()

data_folder(intact ${ostn15} ${osgm15})
run(intact 0 "^5[0-9.]+ -0.[0-9]+ [0-9.]+\n$" "")

data_folder(missing ${osgm15})
run(missing 2 "^$"
    "cannot read the OSTN15 grid ${WORK}/missing/ostn15/${ostn15}: No such file or directory\n")

# One byte of the geoid changed, to one that differs from it.
data_folder(corrupt ${ostn15} ${osgm15})
set(damaged ${WORK}/corrupt/ostn15/${osgm15})
file(READ ${damaged} byte OFFSET 100000 LIMIT 1 HEX)
if(byte STREQUAL "41")
  file(WRITE ${WORK}/byte "B")
else()
  file(WRITE ${WORK}/byte "A")
endif()
execute_process(COMMAND dd if=${WORK}/byte of=${damaged} bs=1 seek=100000 conv=notrunc status=none
                RESULT_VARIABLE rc)
file(SIZE ${damaged} size)
file(SIZE ${GRIDS}/${osgm15} original_size)
if(NOT rc EQUAL 0 OR NOT size EQUAL original_size)
  message(FATAL_ERROR "cannot change one byte of ${damaged}")
endif()
run(corrupt 2 "^$"
    "cannot use the OSGM15 geoid ${damaged}: its checksum differs from the one this program was built with\n")
