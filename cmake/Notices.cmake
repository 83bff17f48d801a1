# vantor_install_notices(DESTINATION NAME=FILE ...): installs each FILE under DESTINATION as NAME.
# For the licences of what a package carries besides the game, as Debian ships the sources they
# were built from (their copyright files), which scripts/install-deps.sh installs.

# Qt's, from the package of its tools: the library's package took another name on Debian 13
# (libqt6core6t64), the tools' is named alike on every release, and both come from qt6-base.
set(VANTOR_QT_NOTICE /usr/share/doc/qt6-base-dev-tools/copyright)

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
