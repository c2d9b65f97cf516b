# Makes the .deb as `make package` does, in a scratch folder, and checks it
# as Debian's own tools see it: lintian reports no error and no warning (it
# fails unstripped programs, a missing copyright file or changelog, programs
# without a manual page), the control fields declare the libraries the
# programs link and recommend the window's fonts, and the package holds
# every file a desktop, a reader and a shell look for, and the grids the
# programs read; its metainfo tells what ships.
#   cmake -DCPACK=... -DLINTIAN=... -DBUILD=... -DWORK=... -DVERSION=... -P check_package.cmake
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CPACK} -G DEB --config ${BUILD}/CPackConfig.cmake -B ${WORK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB debs ${WORK}/*.deb)
list(LENGTH debs count)
if(NOT rc EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made no package:\n${out}${err}")
endif()

execute_process(COMMAND ${LINTIAN} --fail-on error,warning --no-tag-display-limit ${debs}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lintian:\n${out}${err}")
endif()

execute_process(COMMAND dpkg-deb -f ${debs} Depends OUTPUT_VARIABLE depends)
execute_process(COMMAND dpkg-deb -f ${debs} Recommends OUTPUT_VARIABLE recommends)
# zlib1g: the grids' DEFLATE tiles; libgdal32: the GeoPackages, loaded when
# asked for. No libproj: neither program uses PROJ itself.
foreach(library libc6 libstdc\\+\\+6 libqt6core6 libqt6gui6 libqt6widgets6 zlib1g libgdal[0-9]+)
  if(NOT depends MATCHES "(^|, )${library} \\(>= [^)]+\\)")
    message(FATAL_ERROR "Depends lacks ${library}: ${depends}")
  endif()
endforeach()
if(depends MATCHES "libproj")
  message(FATAL_ERROR "Depends names PROJ: ${depends}")
endif()
if(NOT recommends STREQUAL "fonts-liberation\n")
  message(FATAL_ERROR "Recommends is not the window's fonts: ${recommends}")
endif()

execute_process(COMMAND dpkg-deb -c ${debs} OUTPUT_VARIABLE contents)
foreach(path
    usr/bin/zoridivod
    usr/bin/zoridivod-convert
    usr/share/applications/net.zoridivod.Zoridivod.desktop
    usr/share/metainfo/net.zoridivod.Zoridivod.metainfo.xml
    usr/share/icons/hicolor/32x32/apps/net.zoridivod.Zoridivod.png
    usr/share/icons/hicolor/scalable/apps/net.zoridivod.Zoridivod.svg
    usr/share/man/man1/zoridivod.1.gz
    usr/share/man/man1/zoridivod-convert.1.gz
    usr/share/bash-completion/completions/zoridivod
    usr/share/bash-completion/completions/zoridivod-convert
    usr/share/zsh/vendor-completions/_zoridivod
    usr/share/zsh/vendor-completions/_zoridivod-convert
    usr/share/fish/vendor_completions.d/zoridivod.fish
    usr/share/fish/vendor_completions.d/zoridivod-convert.fish
    usr/share/zoridivod/ostn15/uk_os_OSTN15_NTv2_OSGBtoETRS.tif
    usr/share/zoridivod/ostn15/uk_os_OSGM15_GB.tif
    usr/share/doc/zoridivod/copyright
    usr/share/doc/zoridivod/changelog.gz)
  string(FIND "${contents}" " ./${path}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package lacks ${path}:\n${contents}")
  endif()
endforeach()

# The metainfo that a software centre shows names the transformations, the
# grids and the batch's formats, holds screenshots that it can fetch, and
# says what the release of this version changed.
execute_process(COMMAND dpkg-deb --fsys-tarfile ${debs} OUTPUT_FILE ${WORK}/data.tar)
execute_process(COMMAND tar -xOf ${WORK}/data.tar ./usr/share/metainfo/net.zoridivod.Zoridivod.metainfo.xml
                OUTPUT_VARIABLE metainfo RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot read the package's metainfo")
endif()
# The component's own description: the first, before the releases' ones.
string(FIND "${metainfo}" "<description>" from)
string(FIND "${metainfo}" "</description>" to)
math(EXPR length "${to} - ${from}")
string(SUBSTRING "${metainfo}" ${from} ${length} description)
string(REGEX REPLACE "[ \n]+" " " description "${description}")
foreach(word OSTN15 Helmert "Irish Grid" "Irish Transverse Mercator" zoridivod-convert
    CSV TSV GeoJSON KML GPX GeoPackage "SVG map" "map window")
  string(FIND "${description}" "${word}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the metainfo's description does not name ${word}:\n${description}")
  endif()
endforeach()
if(NOT metainfo MATCHES "<screenshot type=\"default\">[^<]*<caption>[^<]+</caption>[^<]*<image[^>]*>https://[^<]+\\.png</image>")
  message(FATAL_ERROR "the metainfo holds no default screenshot with a caption and an https image:\n${metainfo}")
endif()
string(REPLACE "." "\\." version_pattern "${VERSION}")
if(NOT metainfo MATCHES "<release version=\"${version_pattern}\" date=\"[0-9-]+\">[^<]*<description>[^<]*<p>")
  message(FATAL_ERROR "the metainfo has no release entry for ${VERSION} that says what changed:\n${metainfo}")
endif()
