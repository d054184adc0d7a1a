# Run by cpack once it has made the packages, so that they are the same
# bytes whoever builds them, whatever the umask and the file system. Its
# .tar.gz and .zip record the user who built them as the owner of every
# entry, so each is made again from its own contents with every entry owned
# by root, the modes of the staged files and every time SOURCE_DATE_EPOCH.
# The .deb is made again by dpkg-deb from its own contents, owned by root,
# with the fields that cpack cannot give.
set(epoch $ENV{SOURCE_DATE_EPOCH})

# Sets the files' modes and times as every package has them.
function(settle dir)
  execute_process(COMMAND chmod -R u=rwX,go=rX . WORKING_DIRECTORY ${dir} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND find . -exec touch -h -d @${epoch} {} + WORKING_DIRECTORY ${dir}
                  COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# Makes the .deb $deb again. Its Installed-Size is counted as Debian's own
# tools count it, each file by its size in KiB rounded up and every other
# entry as one, rather than from the file system's sizes of folders as
# cpack counts it. Multi-Arch: foreign, as a program that packages of any
# architecture may depend on.
function(repack deb)
  set(tree ${deb}.tree)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND dpkg-deb --raw-extract ${deb} ${tree} COMMAND_ERROR_IS_FATAL ANY)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${tree} ${tree}/*)
  list(FILTER entries EXCLUDE REGEX "^DEBIAN(/|$)")
  set(size 1)  # the top folder
  foreach(entry ${entries})
    if(IS_DIRECTORY ${tree}/${entry} OR IS_SYMLINK ${tree}/${entry})
      math(EXPR size "${size} + 1")
    else()
      file(SIZE ${tree}/${entry} bytes)
      math(EXPR size "${size} + (${bytes} + 1023) / 1024")
    endif()
  endforeach()
  file(READ ${tree}/DEBIAN/control control)
  # A cross-built program's libraries come from Debian's cross packages
  # (libc6-i386-cross), which name those they stand for with the target's
  # architecture (libc6:i386) or name themselves: on the target, both are
  # its own packages.
  set(arch ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE})
  if(control MATCHES "\nDepends: ([^\n]*)")
    set(depends "${CMAKE_MATCH_1}")
    string(REPLACE "-${arch}-cross" "" depends "${depends}")
    string(REPLACE ":${arch}" "" depends "${depends}")
    string(REPLACE "${CMAKE_MATCH_0}" "\nDepends: ${depends}" control "${control}")
  endif()
  string(REGEX REPLACE "\nInstalled-Size: [0-9]+" "\nInstalled-Size: ${size}" control "${control}")
  string(REGEX REPLACE "(\nMaintainer: [^\n]*)" "\\1\nMulti-Arch: foreign" control "${control}")
  file(WRITE ${tree}/DEBIAN/control "${control}")
  settle(${tree})
  file(REMOVE ${deb})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoch}
                          dpkg-deb --root-owner-group -Zgzip -z9 --build ${tree} ${deb}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${tree})
endfunction()

foreach(package ${CPACK_PACKAGE_FILES})
  if(package MATCHES "\\.deb$")
    repack(${package})
    continue()
  endif()
  set(contents ${package}.contents)
  file(REMOVE_RECURSE ${contents})
  file(MAKE_DIRECTORY ${contents})
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${package} WORKING_DIRECTORY ${contents}
                  COMMAND_ERROR_IS_FATAL ANY)
  file(GLOB entries RELATIVE ${contents} ${contents}/*)
  list(SORT entries)
  file(REMOVE ${package})
  settle(${contents})
  if(package MATCHES "\\.zip$")
    # zip writes DOS times in the local zone; -X leaves out the owner.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC0 zip -X -q -r ${package} ${entries}
                    WORKING_DIRECTORY ${contents} COMMAND_ERROR_IS_FATAL ANY)
  else()
    # Unpacked into a prefix such as /usr/local or ~/.local, the archive
    # leaves the folders it shares with others (bin, share/man...) as they
    # are: it holds entries only for its top folder, its files and the
    # folders named after the program.
    file(GLOB_RECURSE files LIST_DIRECTORIES true RELATIVE ${contents} ${contents}/*)
    set(kept ${entries})
    foreach(file ${files})
      if(NOT IS_DIRECTORY ${contents}/${file} OR file MATCHES "/students(/|$)")
        list(APPEND kept ${file})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES kept)
    list(SORT kept)
    list(JOIN kept "\n" names)
    file(WRITE ${package}.names "${names}\n")
    execute_process(COMMAND tar --no-recursion --format=gnu --owner=0 --group=0 --numeric-owner
                            -cf - -T ${package}.names
                    COMMAND gzip -9n OUTPUT_FILE ${package}
                    WORKING_DIRECTORY ${contents} COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE ${package}.names)
  endif()
  file(REMOVE_RECURSE ${contents})
endforeach()
