# Installs the build into a scratch prefix and checks that the program, the
# desktop entry, both icons (named by the application id) and the metainfo
# land where desktops look, the batch converter beside the program, a manual
# page and the bash, zsh and fish completions for each, the OSTN15 and OSGM15 grids in the program's data folder, and
# the licence and changelog where Debian keeps them.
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
    share/icons/hicolor/32x32/apps/net.zoridivod.Zoridivod.png
    share/icons/hicolor/scalable/apps/net.zoridivod.Zoridivod.svg
    share/man/man1/zoridivod.1.gz
    share/man/man1/zoridivod-convert.1.gz
    share/bash-completion/completions/zoridivod
    share/bash-completion/completions/zoridivod-convert
    share/zsh/vendor-completions/_zoridivod
    share/zsh/vendor-completions/_zoridivod-convert
    share/fish/vendor_completions.d/zoridivod.fish
    share/fish/vendor_completions.d/zoridivod-convert.fish
    share/zoridivod/ostn15/uk_os_OSTN15_NTv2_OSGBtoETRS.tif
    share/zoridivod/ostn15/uk_os_OSGM15_GB.tif
    share/doc/zoridivod/copyright
    share/doc/zoridivod/changelog.gz)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
# The PNG is the 32 x 32 icon: its header holds the size.
file(READ ${PREFIX}/share/icons/hicolor/32x32/apps/net.zoridivod.Zoridivod.png header LIMIT 24 HEX)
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
# The desktop entry names the icon that is installed.
file(STRINGS ${PREFIX}/share/applications/net.zoridivod.Zoridivod.desktop icon_line REGEX "^Icon=")
if(NOT icon_line STREQUAL "Icon=net.zoridivod.Zoridivod")
  message(FATAL_ERROR "the desktop entry names another icon: ${icon_line}")
endif()
# The copyright file carries LICENSE: its holder and, word for word, its text.
file(READ ${SOURCE}/LICENSE license)
file(READ ${PREFIX}/share/doc/zoridivod/copyright copyright)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)\n(.*)" _ "${license}")
set(holder "${CMAKE_MATCH_1}")
string(REGEX REPLACE "[ \n]+" " " license_words "${CMAKE_MATCH_2}")
string(STRIP "${license_words}" license_words)
string(REPLACE "\n .\n" "\n" copyright_words "${copyright}")
string(REGEX REPLACE "[ \n]+" " " copyright_words "${copyright_words}")
string(FIND "${copyright_words}" " License: Expat ${license_words}" at)
if(holder STREQUAL "" OR at EQUAL -1
   OR NOT copyright MATCHES "\nCopyright: ${holder}\nLicense: Expat\n")
  message(FATAL_ERROR "the copyright file does not carry LICENSE:\n${copyright}")
endif()
# The grids are the project's copies, and the copyright file names their
# licence.
foreach(grid uk_os_OSTN15_NTv2_OSGBtoETRS.tif uk_os_OSGM15_GB.tif)
  file(SHA256 ${SOURCE}/data/ostn15/${grid} expected)
  file(SHA256 ${PREFIX}/share/zoridivod/ostn15/${grid} installed)
  if(NOT installed STREQUAL expected)
    message(FATAL_ERROR "the installed ${grid} differs from data/ostn15/${grid}")
  endif()
endforeach()
set(grid_stanza "\nFiles: data/ostn15/[*]\nCopyright: Derived from work by Ordnance Survey\n")
if(NOT copyright MATCHES "${grid_stanza}License: BSD-2-Clause\n"
   OR NOT copyright MATCHES "\nLicense: BSD-2-Clause\n Redistribution and use in source")
  message(FATAL_ERROR "the copyright file does not name the grids' licence:\n${copyright}")
endif()
# The land outline, drawn by both programs, is Natural Earth's.
if(NOT copyright MATCHES "\nFiles: data/map/[*]\nCopyright: [^\n]*Natural Earth[^\n]*\nLicense: public-domain\n"
   OR NOT copyright MATCHES "\nLicense: public-domain\n Natural Earth")
  message(FATAL_ERROR "the copyright file does not name the land outline's source:\n${copyright}")
endif()
# The changelog, the metainfo's newest release and both manual pages name the
# version that the installed program reports, and the metainfo's newest
# release the date of the release.
execute_process(COMMAND ${PREFIX}/bin/zoridivod --version OUTPUT_VARIABLE version_text)
string(REGEX REPLACE "^zoridivod ([^\n]+)\n$" "\\1" version "${version_text}")
file(STRINGS ${SOURCE}/data/changelog changelog_head LIMIT_COUNT 1)
file(READ ${PREFIX}/share/metainfo/net.zoridivod.Zoridivod.metainfo.xml metainfo)
string(REGEX MATCH "<release version=\"([^\"]+)\" date=\"([^\"]+)\"" _ "${metainfo}")
set(release "${CMAKE_MATCH_1}")
set(release_date "${CMAKE_MATCH_2}")
foreach(page zoridivod zoridivod-convert)
  file(STRINGS ${BUILD}/man/${page}.1 th REGEX "^\\.TH ")
  if(NOT th MATCHES "\"Zoridivod ${version}\"")
    message(FATAL_ERROR "${page}.1 names another version than ${version}: ${th}")
  endif()
endforeach()
if(version STREQUAL "" OR NOT changelog_head MATCHES "^zoridivod \\(${version}\\) "
   OR NOT release STREQUAL version OR NOT release_date STREQUAL RELEASE_DATE)
  message(FATAL_ERROR "version ${version} of ${RELEASE_DATE}: changelog '${changelog_head}', "
                      "metainfo '${release}' of '${release_date}'")
endif()
