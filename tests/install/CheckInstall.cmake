# Installs the build into a scratch DESTDIR under /usr and checks what lands there: exactly the expected
# files, all under the prefix, a working lumo-cli of the project's version, and, where the desktop's own
# checkers are installed, a valid desktop entry, metainfo, MIME type and manual pages.
# cmake -DBINARY_DIR=... -DSTAGE=... -DVERSION=... -DAPP_ID=... -P CheckInstall.cmake
cmake_minimum_required(VERSION 3.25)

# Every fault is told (SEND_ERROR) and the checks go on; any fault makes the script fail.
macro(fail message)
  message(SEND_ERROR "${message}")
endmacro()

file(REMOVE_RECURSE ${STAGE})
set(ENV{DESTDIR} ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix /usr
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()
unset(ENV{DESTDIR})

include(${CMAKE_CURRENT_LIST_DIR}/InstalledFiles.cmake)
set(expected ${installed_files})
file(GLOB_RECURSE installed RELATIVE ${STAGE} ${STAGE}/*)
list(SORT installed)
if(NOT installed STREQUAL expected)
  string(REPLACE ";" "\n  " got "${installed}")
  string(REPLACE ";" "\n  " want "${expected}")
  fail("installed files differ.\nInstalled:\n  ${got}\nExpected:\n  ${want}")
endif()

foreach(program lumo-cli lumo-viewer)
  set(path ${STAGE}/usr/bin/${program})
  if(EXISTS ${path})
    execute_process(COMMAND ${path} --version RESULT_VARIABLE status OUTPUT_VARIABLE line ERROR_VARIABLE err)
    if(NOT status EQUAL 0 OR NOT line STREQUAL "${program} ${VERSION}\n")
      fail("installed ${program} --version gave \"${line}\" (status ${status}) ${err}")
    endif()
  endif()
endforeach()

# The installed lumo-cli finds its drawing module where the install put it: image draws a chart.
set(program ${STAGE}/usr/bin/lumo-cli)
if(EXISTS ${program})
  set(chart ${STAGE}/chart.png)
  execute_process(COMMAND ${program} image ${CMAKE_CURRENT_LIST_DIR}/../../samples/feeder-dtf.dat -o ${chart}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(EXISTS ${chart})
    file(READ ${chart} signature LIMIT 8 HEX)
    file(REMOVE ${chart})
  endif()
  if(NOT status EQUAL 0 OR NOT signature STREQUAL "89504e470d0a1a0a")
    fail("installed lumo-cli image wrote no PNG (status ${status}): ${err}")
  endif()
endif()

# Each PNG icon is a PNG of its own size: the width and height stand in the IHDR chunk, after the 8-byte
# signature and the chunk's length and type.
foreach(size ${icon_sizes})
  set(path ${STAGE}/usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  if(EXISTS ${path})
    file(READ ${path} signature LIMIT 8 HEX)
    file(READ ${path} dimensions OFFSET 16 LIMIT 8 HEX)
    string(APPEND dimensions "0000000000000000")
    string(SUBSTRING "${dimensions}" 0 8 width_hex)
    string(SUBSTRING "${dimensions}" 8 8 height_hex)
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
      fail("${size}x${size}/apps/${APP_ID}.png is not a ${size}x${size} PNG (${width}x${height}, ${signature})")
    endif()
  endif()
endforeach()

set(metainfo ${STAGE}/usr/share/metainfo/${APP_ID}.metainfo.xml)
if(EXISTS ${metainfo})
  file(READ ${metainfo} text)
  if(NOT text MATCHES "<release version=\"${VERSION}\"")
    fail("the metainfo does not name release ${VERSION}")
  endif()
endif()
# The manual pages are gzip files that unpack to pages of this version.
find_program(gzip_tool gzip REQUIRED)
foreach(page lumo-cli lumo-viewer)
  set(path ${STAGE}/usr/share/man/man1/${page}.1.gz)
  if(EXISTS ${path})
    execute_process(COMMAND ${gzip_tool} -d -c ${path} RESULT_VARIABLE status OUTPUT_VARIABLE text ERROR_VARIABLE err)
    if(NOT status EQUAL 0 OR NOT text MATCHES "\"Lumo Viewer ${VERSION}\"")
      fail("${page}.1.gz does not unpack to a page of version ${VERSION} (status ${status}) ${err}")
    endif()
  endif()
endforeach()

# The package's changelog unpacks to an entry of this version that Debian's parser reads, and the copyright is
# in the machine-readable form: its header, then a paragraph for all files with their licence.
set(docdir ${STAGE}/usr/share/doc/lumo-viewer)
if(EXISTS ${docdir}/changelog.Debian.gz)
  execute_process(COMMAND ${gzip_tool} -d -c ${docdir}/changelog.Debian.gz OUTPUT_FILE ${STAGE}/changelog
                  RESULT_VARIABLE status)
  find_program(parse_changelog dpkg-parsechangelog)
  if(parse_changelog)
    execute_process(COMMAND ${parse_changelog} -l ${STAGE}/changelog -S Version RESULT_VARIABLE status
                    OUTPUT_VARIABLE version ERROR_VARIABLE err OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0 OR NOT version STREQUAL VERSION OR NOT err STREQUAL "")
      fail("changelog.Debian.gz: dpkg-parsechangelog read version \"${version}\" (status ${status}) ${err}")
    endif()
  else()
    message(STATUS "dpkg-parsechangelog is not installed: the changelog check is skipped")
  endif()
  file(REMOVE ${STAGE}/changelog)
endif()
if(EXISTS ${docdir}/copyright)
  file(READ ${docdir}/copyright text)
  if(NOT text MATCHES "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     OR NOT text MATCHES "\n\nFiles: \\*\nCopyright: [^\n]+\nLicense: [^\n]+\n [^\n]+")
    fail("the copyright file is not in the machine-readable form:\n${text}")
  endif()
endif()

# check(name command...): runs a checker on the installed files; any output or a failed status is a fault.
# A checker that is not installed is told and skipped.
function(check name)
  find_program(tool_${name} ${name})
  if(NOT tool_${name})
    message(STATUS "${name} is not installed: its check is skipped")
    return()
  endif()
  execute_process(COMMAND ${tool_${name}} ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT err STREQUAL "")
    fail("${name} ${ARGN} (status ${status}):\n${out}${err}")
  else()
    message(STATUS "${name}: ok")
  endif()
endfunction()

set(share ${STAGE}/usr/share)
check(desktop-file-validate ${share}/applications/${APP_ID}.desktop)
check(appstreamcli validate --no-net --explain ${metainfo})
check(xmllint --noout ${share}/mime/packages/${APP_ID}.xml)
check(bash -n ${share}/bash-completion/completions/lumo-cli)

# The MIME type resolves: a private MIME database built from the installed package names sweep files so.
find_program(update_mime update-mime-database)
if(update_mime)
  execute_process(COMMAND ${update_mime} ${share}/mime RESULT_VARIABLE status ERROR_VARIABLE err)
  file(STRINGS ${share}/mime/globs2 globs)
  if(NOT status EQUAL 0 OR NOT "10:application/x-lumo-sweep:*.dat" IN_LIST globs)
    fail("update-mime-database did not register *.dat (status ${status}): ${err}")
  endif()
endif()

# man reads each page; groff's warnings about the markup come on standard error.
find_program(man_tool man)
if(man_tool)
  foreach(page lumo-cli lumo-viewer)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env MANWIDTH=80 ${man_tool} --warnings -l
                            ${share}/man/man1/${page}.1.gz
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0 OR NOT err STREQUAL "" OR NOT out MATCHES "EXIT STATUS")
      fail("man --warnings -l ${page}.1.gz (status ${status}):\n${err}")
    endif()
  endforeach()
endif()

file(REMOVE_RECURSE ${STAGE})
