# Data folders for the tests of grids that cannot be used, shared by the
# scripts that run a program in a fresh process on them (include() it).
set(ostn15 uk_os_OSTN15_NTv2_OSGBtoETRS.tif)
set(osgm15 uk_os_OSGM15_GB.tif)

# FOLDER/ostn15/ made afresh, holding copies of the named files of GRIDS.
function(grid_folder folder)
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder}/ostn15)
  foreach(grid ${ARGN})
    file(COPY ${GRIDS}/${grid} DESTINATION ${folder}/ostn15)
  endforeach()
endfunction()

# One byte of FILE changed, at offset 100000, to one that differs from it;
# its size stays.
function(damage_one_byte file)
  file(READ ${file} byte OFFSET 100000 LIMIT 1 HEX)
  get_filename_component(folder ${file} DIRECTORY)
  if(byte STREQUAL "41")
    file(WRITE ${folder}/byte "B")
  else()
    file(WRITE ${folder}/byte "A")
  endif()
  file(SIZE ${file} size_before)
  execute_process(COMMAND dd if=${folder}/byte of=${file} bs=1 seek=100000 conv=notrunc status=none
                  RESULT_VARIABLE rc)
  file(REMOVE ${folder}/byte)
  file(SIZE ${file} size)
  if(NOT rc EQUAL 0 OR NOT size EQUAL size_before)
    message(FATAL_ERROR "cannot change one byte of ${file}")
  endif()
endfunction()
