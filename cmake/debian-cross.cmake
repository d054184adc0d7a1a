# Cross-builds for Linux on another processor with Debian's cross compilers
# (g++-TRIPLET), whose libraries live in /usr/TRIPLET, and runs what it
# builds there under qemu-user, started explicitly so that no binfmt_misc
# is needed. STUDENTS_ARCH names the target by its Debian architecture:
#
#   cmake -S . -B build-s390x --toolchain cmake/debian-cross.cmake -DSTUDENTS_ARCH=s390x
set(STUDENTS_ARCH "" CACHE STRING "The Debian architecture to build for, such as armhf or s390x")
# try_compile reads this file again in a project of its own.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES STUDENTS_ARCH)

# dpkg-architecture (dpkg-dev) knows each architecture's GNU triplet and
# processor.
foreach(field GNU_TYPE GNU_CPU ARCH_CPU)
  execute_process(COMMAND dpkg-architecture -a ${STUDENTS_ARCH} -qDEB_HOST_${field}
                  OUTPUT_VARIABLE ${field} OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
                  RESULT_VARIABLE failed)
  if(failed OR STUDENTS_ARCH STREQUAL "")
    message(FATAL_ERROR "STUDENTS_ARCH is \"${STUDENTS_ARCH}\", which dpkg-architecture does "
                        "not know: give a Debian architecture such as armhf or s390x")
  endif()
endforeach()
set(triplet ${GNU_TYPE})
# qemu names a processor as the kernel does, where Debian's name differs.
set(qemu ${ARCH_CPU})
if(ARCH_CPU STREQUAL "arm64")
  set(qemu aarch64)
elseif(ARCH_CPU STREQUAL "ppc64el")
  set(qemu ppc64le)
endif()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${GNU_CPU})
set(CMAKE_C_COMPILER ${triplet}-gcc)
set(CMAKE_CXX_COMPILER ${triplet}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# qemu-user finds the target's loader under -L. The loader would still
# take the libraries that the build machine's /etc/ld.so.cache names where
# they suit the target, such as libc6-i386's on amd64, which are not the
# build of the loader's own (the child of a fork in an i386 program so
# mixed never goes on); the library path makes it load the target's.
# qemu's static build is looked for with and without the -static of its
# name.
find_program(STUDENTS_QEMU NAMES qemu-${qemu}-static qemu-${qemu} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR
    "${STUDENTS_QEMU};-L;/usr/${triplet};-E;LD_LIBRARY_PATH=/usr/${triplet}/lib"
    CACHE STRING "The command that runs a program built here")
