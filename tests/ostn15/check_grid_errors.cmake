# A program in a fresh process, its data folder set by ZORIDIVOD_DATA_DIR:
# with both grids intact it makes its figure; with the OSTN15 grid missing, or
# the OSGM15 geoid a copy with one byte changed, it names the file and why,
# exits 2, and writes no figure.
#   cmake -DPROGRAM=... -DGRIDS=<data/ostn15> -DWORK=... -P check_grid_errors.cmake
include(${CMAKE_CURRENT_LIST_DIR}/grid_folders.cmake)
file(REMOVE_RECURSE ${WORK})

function(run name expected_rc expected_out expected_err)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ZORIDIVOD_DATA_DIR=${WORK}/${name} ${PROGRAM}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc STREQUAL expected_rc OR NOT out MATCHES "${expected_out}"
     OR NOT err STREQUAL expected_err)
    message(FATAL_ERROR "${name}: exit ${rc}, standard output '${out}', standard error '${err}'")
  endif()
endfunction()

grid_folder(${WORK}/intact ${ostn15} ${osgm15})
run(intact 0 "^5[0-9.]+ -0.[0-9]+ [0-9.]+\n$" "")

grid_folder(${WORK}/missing ${osgm15})
run(missing 2 "^$"
    "cannot read the OSTN15 grid ${WORK}/missing/ostn15/${ostn15}: No such file or directory\n")

grid_folder(${WORK}/corrupt ${ostn15} ${osgm15})
set(damaged ${WORK}/corrupt/ostn15/${osgm15})
damage_one_byte(${damaged})
run(corrupt 2 "^$"
    "cannot use the OSGM15 geoid ${damaged}: its checksum differs from the one this program was built with\n")
