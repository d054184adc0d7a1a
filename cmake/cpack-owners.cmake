# Run by cpack once it has made the packages, so that they are the same
# bytes whoever builds them, whatever the umask. Its .tar.gz and .zip record
# the user who built them as the owner of every entry, so each is made again
# from its own contents with every entry owned by root, the modes of the
# staged files and every time SOURCE_DATE_EPOCH. The .deb's entries belong
# to root already, but each of its three members has the mode the umask
# gave it on disk: that field of their headers becomes 0644.
set(epoch $ENV{SOURCE_DATE_EPOCH})

# Writes mode 0644 into the header of each member of the ar archive $deb.
# A header is 60 bytes: name, time, owner, group, then the mode at byte 40
# (8 characters) and the size at byte 48 (10 decimal digits).
function(readablemembers deb)
  file(READ ${deb} hex HEX)
  string(LENGTH "${hex}" end)
  file(WRITE ${deb}.mode "100644  ")
  set(header 8)  # after the archive's magic, "!<arch>\n"
  math(EXPR last "${end} / 2 - 60")
  while(header LESS_EQUAL last)
    math(EXPR at "(${header} + 48) * 2")
    string(SUBSTRING "${hex}" ${at} 20 size)
    string(REGEX REPLACE "(20)+$" "" size "${size}")  # the blanks after the digits
    string(REGEX REPLACE "3([0-9])" "\\1" size "${size}")
    math(EXPR mode "${header} + 40")
    execute_process(COMMAND dd of=${deb} bs=1 seek=${mode} conv=notrunc status=none
                    INPUT_FILE ${deb}.mode COMMAND_ERROR_IS_FATAL ANY)
    math(EXPR header "${header} + 60 + ${size} + ${size} % 2")
  endwhile()
  file(REMOVE ${deb}.mode)
endfunction()

foreach(package ${CPACK_PACKAGE_FILES})
  if(package MATCHES "\\.deb$")
    readablemembers(${package})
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
  if(package MATCHES "\\.zip$")
    # zip takes the modes and times from the files, and writes DOS times in
    # the local zone; -X leaves out the owner.
    execute_process(COMMAND chmod -R u=rwX,go=rX . WORKING_DIRECTORY ${contents}
                    COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND find . -exec touch -h -d @${epoch} {} + WORKING_DIRECTORY ${contents}
                    COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC0 zip -X -q -r ${package} ${entries}
                    WORKING_DIRECTORY ${contents} COMMAND_ERROR_IS_FATAL ANY)
  else()
    execute_process(COMMAND tar --sort=name --format=gnu --owner=0 --group=0 --numeric-owner
                            --mode=u=rwX,go=rX --mtime=@${epoch} -cf - ${entries}
                    COMMAND gzip -9n OUTPUT_FILE ${package}
                    WORKING_DIRECTORY ${contents} COMMAND_ERROR_IS_FATAL ANY)
  endif()
  file(REMOVE_RECURSE ${contents})
endforeach()
