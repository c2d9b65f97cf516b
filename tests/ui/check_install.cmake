# Installs the build into a scratch prefix and checks that the program, the
# desktop entry, both icons and the metainfo land where desktops look, and
# the batch converter beside the program.
#   cmake -DBUILD=... -DPREFIX=... -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed:\n${out}${err}")
endif()
foreach(path
    bin/zoridivod
    bin/zoridivod-convert
    share/applications/net.zoridivod.Zoridivod.desktop
    share/metainfo/net.zoridivod.Zoridivod.metainfo.xml
    share/icons/hicolor/32x32/apps/zoridivod.png
    share/icons/hicolor/scalable/apps/zoridivod.svg)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
# The PNG is the 32 x 32 icon: its header holds the size.
file(READ ${PREFIX}/share/icons/hicolor/32x32/apps/zoridivod.png header LIMIT 24 HEX)
string(SUBSTRING "${header}" 32 16 size)
if(NOT size STREQUAL "0000002000000020")
  message(FATAL_ERROR "the installed PNG is not 32 x 32 (IHDR size ${size})")
endif()
# The test tools stay in the build.
file(GLOB programs RELATIVE ${PREFIX}/bin ${PREFIX}/bin/*)
list(SORT programs)
if(NOT programs STREQUAL "zoridivod;zoridivod-convert")
  message(FATAL_ERROR "bin holds more than the program: ${programs}")
endif()
