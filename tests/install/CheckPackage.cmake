# Builds the Debian package with cpack into a scratch folder and reads it back with dpkg-deb: its name and
# version, the dependencies read from the programs plus the fonts the charts need, and exactly the installed
# files under /usr, owned by root with the usual modes. Nothing is installed on the system.
# cmake -DBINARY_DIR=... -DSTAGE=... -DVERSION=... -DAPP_ID=... -P CheckPackage.cmake
cmake_minimum_required(VERSION 3.25)

macro(fail message)
  message(SEND_ERROR "${message}")
endmacro()

# Without Debian's package tools there is no package to build; the test says so and is skipped.
find_program(dpkg_deb dpkg-deb)
find_program(dpkg_shlibdeps dpkg-shlibdeps)
if(NOT dpkg_deb OR NOT dpkg_shlibdeps)
  message("package check skipped: dpkg-deb and dpkg-shlibdeps (package dpkg-dev) are needed to build the package")
  return()
endif()

file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_CPACK_COMMAND} -G DEB -B ${STAGE} --config ${BINARY_DIR}/CPackConfig.cmake
                WORKING_DIRECTORY ${BINARY_DIR} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB packages ${STAGE}/lumo-viewer_${VERSION}_*.deb)
list(LENGTH packages count)
if(NOT status EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack -G DEB did not make one lumo-viewer_${VERSION}_*.deb (status ${status}):\n${output}")
endif()

# field(name out): one field of the package's control file.
function(field name out)
  execute_process(COMMAND ${dpkg_deb} --field ${packages} ${name} OUTPUT_VARIABLE value
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

field(Package package)
field(Version version)
if(NOT package STREQUAL "lumo-viewer" OR NOT version STREQUAL VERSION)
  fail("the package is \"${package}\" version \"${version}\", not lumo-viewer ${VERSION}")
endif()

# Depends: the font alternatives as named, and the libraries dpkg-shlibdeps found in the programs.
field(Depends depends)
string(REGEX REPLACE " *\\([^)]*\\)" "" depends_names "${depends}")
string(REPLACE ", " ";" depends_names "${depends_names}")
foreach(want "fonts-dejavu-core | fonts-noto-core" "fonts-nanum | fonts-noto-cjk" libc6 libstdc++6 libqt6core6
             libqt6gui6 libqt6widgets6 libzip4 libfftw3-double3)
  if(NOT want IN_LIST depends_names)
    fail("Depends lacks \"${want}\": ${depends}")
  endif()
endforeach()
field(Recommends recommends)
if(NOT recommends STREQUAL "fonts-material-design-icons-iconfont")
  fail("Recommends is \"${recommends}\"")
endif()

# The files: the same as an install under /usr, root's, programs executable and the rest read-only.
execute_process(COMMAND ${dpkg_deb} --contents ${packages} OUTPUT_VARIABLE listing RESULT_VARIABLE status)
string(REPLACE "\n" ";" lines "${listing}")
set(files)
foreach(line ${lines})
  if(NOT line MATCHES "^([-dlhcbps][-rwxsStT]+) ([^ ]+) +[0-9]+ [-0-9]+ [:0-9]+ \\./(.*)$")
    fail("unexpected line in the package's contents: ${line}")
    continue()
  endif()
  set(mode ${CMAKE_MATCH_1})
  set(owner ${CMAKE_MATCH_2})
  set(path ${CMAKE_MATCH_3})
  if(NOT owner STREQUAL "root/root")
    fail("${path} belongs to ${owner}")
  endif()
  if(mode MATCHES "^d")
    if(NOT mode STREQUAL "drwxr-xr-x" OR NOT path MATCHES "^usr/")
      fail("folder ${path} (${mode})")
    endif()
    continue()
  endif()
  list(APPEND files ${path})
  if(path MATCHES "^usr/bin/")
    set(want_mode "-rwxr-xr-x")
  else()
    set(want_mode "-rw-r--r--")
  endif()
  if(NOT mode STREQUAL want_mode)
    fail("${path} has mode ${mode}, not ${want_mode}")
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/InstalledFiles.cmake)
list(SORT files)
if(NOT status EQUAL 0 OR NOT files STREQUAL installed_files)
  string(REPLACE ";" "\n  " got "${files}")
  string(REPLACE ";" "\n  " want "${installed_files}")
  fail("the package's files differ.\nIn the package:\n  ${got}\nExpected:\n  ${want}")
endif()

file(REMOVE_RECURSE ${STAGE})
