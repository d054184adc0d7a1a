# Packages made by cpack: a .tar.gz and a .deb on Linux, a .zip on Windows.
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

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  math(EXPR bits "${CMAKE_SIZEOF_VOID_P} * 8")
  set(CPACK_PACKAGE_FILE_NAME "students-${PROJECT_VERSION}-win${bits}")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
else()
  set(CPACK_GENERATOR "TGZ;DEB")
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
endif()

include(CPack)
