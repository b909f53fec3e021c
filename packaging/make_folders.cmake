# Run by the install before it puts a file in place: makes the folders in vyrex_folders (under
# the prefix unless absolute), part by part, each 0755 whatever the installer's umask, which the
# folders the install makes by itself would follow. A folder already there is left as it is.
foreach(folder IN LISTS vyrex_folders)
  if(IS_ABSOLUTE "${folder}")
    set(path "$ENV{DESTDIR}${folder}")
  else()
    set(path "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${folder}")
  endif()
  get_filename_component(path "${path}" ABSOLUTE)
  string(REPLACE "/" ";" parts "${path}")
  set(made "")
  foreach(part IN LISTS parts)
    if(part STREQUAL "")
      continue()
    endif()
    string(APPEND made "/${part}")
    if(NOT IS_DIRECTORY "${made}")
      file(MAKE_DIRECTORY "${made}")
      file(CHMOD "${made}" DIRECTORY_PERMISSIONS
           OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
  endforeach()
endforeach()
