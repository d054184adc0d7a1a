# Sets STUDENTS_DEBIAN_ARCH to Debian's name for the machine the program is
# built for (amd64, i386, armhf...), which the packages carry. That is the
# compiler's target, not the build machine, so that a cross-build's packages
# name the machine they run on; dpkg-architecture turns the target's GNU
# name into Debian's. Without it, the processor's own name stands.
if(CMAKE_CXX_COMPILER_TARGET)
  set(target ${CMAKE_CXX_COMPILER_TARGET})
else()
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine OUTPUT_VARIABLE target
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
set(STUDENTS_DEBIAN_ARCH ${CMAKE_SYSTEM_PROCESSOR})
find_program(STUDENTS_DPKG_ARCHITECTURE dpkg-architecture)
if(STUDENTS_DPKG_ARCHITECTURE AND target)
  # It warns when the name is not the one Debian's own compiler gives
  # (i386-linux-gnu for i686-linux-gnu), and still knows the architecture.
  execute_process(COMMAND ${STUDENTS_DPKG_ARCHITECTURE} -t ${target} -qDEB_HOST_ARCH
                  OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
                  RESULT_VARIABLE failed)
  if(NOT failed AND arch MATCHES "^[a-z0-9-]+$")
    set(STUDENTS_DEBIAN_ARCH ${arch})
  endif()
endif()
