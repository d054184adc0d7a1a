# What users get: the installed tree and the packages that cpack makes of it,
# a .tar.gz and a .deb on Linux, a .zip on Windows.

# The changelog records the version that project() names and the date
# that stamps the packages, so a change to it configures again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS docs/changelog)
file(STRINGS ${PROJECT_SOURCE_DIR}/docs/changelog changes LIMIT_COUNT 1)
if(NOT changes MATCHES "^students \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "docs/changelog begins with \"${changes}\"; "
                      "its first entry must be for version ${PROJECT_VERSION}")
endif()

# The changelog's latest entry dates the release: the manual page carries
# its day, and every time in the packages is its moment
# (STUDENTS_EPOCH, in seconds since 1970), so that a tree gives the same
# bytes however it came, with git or without. SOURCE_DATE_EPOCH given when
# cpack runs still wins.
file(STRINGS ${PROJECT_SOURCE_DIR}/docs/changelog signed REGEX "^ -- " LIMIT_COUNT 1)
set(stamp "([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([-+])([0-9][0-9])([0-9][0-9])$")
if(NOT signed MATCHES ", ${stamp}")
  message(FATAL_ERROR "docs/changelog's latest entry has no date: \"${signed}\"")
endif()
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
if(month EQUAL -1)
  message(FATAL_ERROR "docs/changelog's latest entry names no month in English: \"${signed}\"")
endif()
math(EXPR month "${month} + 1")
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
math(EXPR offset "${CMAKE_MATCH_7}(${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60)")
math(EXPR seconds "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6} - ${offset}")
# Two digits each for the month and the day.
math(EXPR mm "100 + ${month}")
math(EXPR dd "100 + ${day}")
string(SUBSTRING ${mm} 1 2 mm)
string(SUBSTRING ${dd} 1 2 dd)
set(STUDENTS_DATE ${year}-${mm}-${dd})
# Days since 1970-01-01 of a date in the proleptic Gregorian calendar,
# counted from a year that begins in March so that February comes last.
if(month LESS_EQUAL 2)
  math(EXPR year "${year} - 1")
  math(EXPR month "${month} + 9")
else()
  math(EXPR month "${month} - 3")
endif()
math(EXPR era "${year} / 400")
math(EXPR yoe "${year} - ${era} * 400")
math(EXPR doy "(153 * ${month} + 2) / 5 + ${day} - 1")
math(EXPR days "${era} * 146097 + ${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy} - 719468")
math(EXPR STUDENTS_EPOCH "${days} * 86400 + ${seconds}")

# Folders made by the install are 0755 whatever the umask of whoever
# installs; files have fixed modes already.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(WIN32)
  # For someone who unzips the program on Windows: a short README.txt and
  # the licence, both with CR LF line ends and a name Explorer can open.
  configure_file(cmake/README.txt.in README.txt @ONLY NEWLINE_STYLE CRLF)
  configure_file(LICENSE LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
  install(TARGETS students RUNTIME DESTINATION .)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt
          DESTINATION .)
else()
  include(GNUInstallDirs)
  set(docdir ${CMAKE_INSTALL_DATADIR}/doc/students)
  install(TARGETS students RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # A stripped program also loses the compilers' notes, as Debian strips it.
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/students\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()")

  # The manual page and the changelog compressed without names or times, so
  # that every build of them is the same.
  configure_file(docs/students.1.in students.1 @ONLY)
  set(gzipped)
  foreach(doc ${CMAKE_CURRENT_BINARY_DIR}/students.1 ${PROJECT_SOURCE_DIR}/docs/changelog)
    get_filename_component(name ${doc} NAME)
    set(gz ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
    add_custom_command(OUTPUT ${gz} COMMAND gzip -9nc ${doc} > ${gz} DEPENDS ${doc} VERBATIM)
    list(APPEND gzipped ${gz})
  endforeach()
  add_custom_target(docs ALL DEPENDS ${gzipped})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/students.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${docdir})
  # The performance report beside the README, with the figure it shows by
  # a relative path.
  install(FILES README.md docs/performance.md docs/cost.svg DESTINATION ${docdir})

  # Debian's machine-readable form of the licence, which the .deb carries; the
  # licence as it stands goes in the other packages.
  file(READ LICENSE licence)
  string(REGEX REPLACE "^.*\n(Permission is hereby granted)" "\\1" terms "${licence}")
  string(REGEX REPLACE "\n+$" "" terms "${terms}")
  string(REPLACE "\n\n" "\n.\n" terms "${terms}")
  string(REPLACE "\n" "\n " terms "${terms}")
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/copyright
       "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
       "Upstream-Name: students\n\n"
       "Files: *\nCopyright: ${STUDENTS_COPYRIGHT}\nLicense: Expat\n\n"
       "License: Expat\n ${terms}\n")
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright DESTINATION ${docdir})
  install(FILES LICENSE DESTINATION ${docdir} COMPONENT licence)
endif()

set(CPACK_PACKAGE_NAME students)
set(CPACK_PACKAGE_VENDOR "The students developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "A numbered text menu inserts a student (a one-word name, a student number
and an average), deletes one by number, lists them all in order of number
and exits. The register lives in memory for one run; nothing is stored.
Answers may be typed at the prompts or fed from a script.")
set(CPACK_PACKAGE_CONTACT "The students developers <students@example.org>")
set(CPACK_RESOURCE_FILE_README "${PROJECT_SOURCE_DIR}/README.md")
set(CPACK_STRIP_FILES ON)
# Packages and cpack's work go in the build tree, wherever cpack is run from.
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
# The same bytes whoever builds the packages, whatever the umask (with
# GNU tar, gzip, zip and dpkg-deb, as on Debian).
if(CMAKE_HOST_SYSTEM_NAME STREQUAL "Linux")
  set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/cpack-modes.cmake)
  set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/cpack-owners.cmake)
endif()
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackGenerator.cmake)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  math(EXPR bits "${CMAKE_SIZEOF_VOID_P} * 8")
  set(CPACK_PACKAGE_FILE_NAME "students-${PROJECT_VERSION}-win${bits}")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
else()
  include(${PROJECT_SOURCE_DIR}/cmake/debian-arch.cmake)
  # The .deb first: cpack stops at the first package it cannot make.
  set(CPACK_GENERATOR "DEB;TGZ")
  set(CPACK_PACKAGE_FILE_NAME "students-${PROJECT_VERSION}-Linux-${STUDENTS_DEBIAN_ARCH}")
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${STUDENTS_DEBIAN_ARCH})
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  find_program(STUDENTS_DPKG_SHLIBDEPS dpkg-shlibdeps)
  if(NOT STUDENTS_DPKG_SHLIBDEPS)
    message(STATUS "The .deb needs dpkg-shlibdeps (dpkg-dev) to name its libraries: cpack will stop")
  endif()
  if(CMAKE_CROSSCOMPILING)
    # The libraries that a cross-built program needs are where its linker
    # found them, not the build machine's (nor its lib32 ones).
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES})
  endif()
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
endif()

# Filled in once the architecture is known.
configure_file(cmake/cpack-generator.cmake.in CPackGenerator.cmake @ONLY)
include(CPack)

# An install lists the files it made in installed.txt, from which the
# uninstall target removes them. cpack's own installs, into a staging
# folder under _CPack_Packages, leave the list alone, unlike
# install_manifest.txt, which they overwrite.
set(installed ${CMAKE_BINARY_DIR}/installed.txt)
install(CODE "
  string(FIND \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\" /_CPack_Packages/ staged)
  if(staged EQUAL -1)
    list(JOIN CMAKE_INSTALL_MANIFEST_FILES \"\\n\" files)
    file(WRITE \"${installed}\" \"\${files}\\n\")
  endif()")
add_custom_target(uninstall COMMAND ${CMAKE_COMMAND} -Dinstalled=${installed} -P
                                    ${PROJECT_SOURCE_DIR}/cmake/uninstall.cmake VERBATIM)
