# Run by cpack once the files to package are staged, before it packs them:
# folders 0755 and files 0644, programs 0755, whatever the umask of whoever
# builds, so that every package is the same and readable by all.
execute_process(COMMAND chmod -R u=rwX,go=rX "${CPACK_TEMPORARY_DIRECTORY}" COMMAND_ERROR_IS_FATAL ANY)
