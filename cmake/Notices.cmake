# vantor_install_notices(DESTINATION NAME=FILE ...): installs each FILE under DESTINATION as NAME.
# For the licences of what a package carries besides the game, as Debian ships the sources they
# were built from (their copyright files), which scripts/install-deps.sh installs.
function(vantor_install_notices destination)
  foreach(notice IN LISTS ARGN)
    string(REPLACE "=" ";" notice "${notice}")
    list(GET notice 0 name)
    list(GET notice 1 file)
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "${file} is missing: scripts/install-deps.sh installs the package that holds it")
    endif()
    install(FILES ${file} DESTINATION ${destination} RENAME ${name})
  endforeach()
endfunction()
