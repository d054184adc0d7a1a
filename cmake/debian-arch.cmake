# Sets STUDENTS_DEBIAN_ARCH to Debian's name for the machine the program is
# built for (amd64, i386, armhf...), which the packages carry, or leaves it
# empty and sets STUDENTS_DEBIAN_ARCH_LACKS to what it would need, which
# cpack says in one line. A native build asks dpkg, which every Debian system has. A
# cross build names the compiler's target, not the build machine, so that
# its packages name the machine they run on: dpkg-architecture (dpkg-dev)
# turns the target's GNU name into Debian's. The processor's own name
# (x86_64) is never taken, as apt refuses a package named so.
set(STUDENTS_DEBIAN_ARCH "")
set(STUDENTS_DEBIAN_ARCH_LACKS "")
if(NOT CMAKE_CROSSCOMPILING)
  find_program(STUDENTS_DPKG dpkg)
  if(STUDENTS_DPKG)
    execute_process(COMMAND ${STUDENTS_DPKG} --print-architecture OUTPUT_VARIABLE arch
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  else()
    set(STUDENTS_DEBIAN_ARCH_LACKS "dpkg to name the architecture")
  endif()
else()
  if(CMAKE_CXX_COMPILER_TARGET)
    set(target ${CMAKE_CXX_COMPILER_TARGET})
  else()
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine OUTPUT_VARIABLE target
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  find_program(STUDENTS_DPKG_ARCHITECTURE dpkg-architecture)
  if(STUDENTS_DPKG_ARCHITECTURE)
    # It warns when the name is not the one Debian's own compiler gives
    # (i386-linux-gnu for i686-linux-gnu), and still knows the architecture.
    execute_process(COMMAND ${STUDENTS_DPKG_ARCHITECTURE} -t ${target} -qDEB_HOST_ARCH
                    OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  else()
    set(STUDENTS_DEBIAN_ARCH_LACKS "dpkg-architecture (dpkg-dev) in a cross build")
  endif()
endif()
if(arch MATCHES "^[a-z0-9-]+$")
  set(STUDENTS_DEBIAN_ARCH ${arch})
elseif(NOT STUDENTS_DEBIAN_ARCH_LACKS)
  set(STUDENTS_DEBIAN_ARCH_LACKS "an architecture that dpkg names")
endif()
if(STUDENTS_DEBIAN_ARCH_LACKS)
  message(STATUS "The packages need ${STUDENTS_DEBIAN_ARCH_LACKS}: cpack will stop")
endif()
