# Lays out the Windows game's folder by installing the build into it, strips it, zips it, and
# builds the installer from it; the installer's uninstaller removes exactly the files laid out here.
# Both files carry one date, EPOCH (the commit's, in seconds since 1970), so that every build of a
# commit gives the same bytes; SHA256SUMS beside them records what was built.
# Run by the packages target: cmake -DBUILD_DIR=… -DSTAGE=… -DSTRIP=… -DPYTHON=… -DZIP=…
#   -DMAKENSIS=… -DINSTALLER_SCRIPT=… -DSETUP=… -DEPOCH=… -P make_packages.cmake
foreach(name BUILD_DIR STAGE STRIP PYTHON ZIP MAKENSIS INSTALLER_SCRIPT SETUP EPOCH)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "make_packages.cmake needs -D${name}=…")
  endif()
endforeach()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed:\n${output}")
  endif()
endfunction()

file(REMOVE_RECURSE ${STAGE})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE} --strip)
# Qt's libraries and the compiler's runtime come with symbols a player has no use for.
file(GLOB_RECURSE libraries ${STAGE}/*.dll)
run(${STRIP} --strip-unneeded ${libraries})
# Stripping dates each file anew, and Qt's libraries keep the time Qt was built.
file(GLOB_RECURSE programs ${STAGE}/*.exe)
run(${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/pe_dates.py ${EPOCH} ${programs} ${libraries})
# The installer keeps each file's modification time and gives it to the installed copy.
file(GLOB_RECURSE staged LIST_DIRECTORIES false ${STAGE}/*)
run(touch --no-dereference --date=@${EPOCH} ${staged})

file(REMOVE ${ZIP})
run(${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/../make_zip.py ${STAGE} ${ZIP} ${EPOCH})

# What the uninstaller removes: every file laid out here, then the folders, deepest first, each
# only if nothing else was put in it since.
file(GLOB_RECURSE files RELATIVE ${STAGE} LIST_DIRECTORIES false ${STAGE}/*)
file(GLOB_RECURSE folders RELATIVE ${STAGE} LIST_DIRECTORIES true ${STAGE}/*)
list(REMOVE_ITEM folders ${files})
list(SORT files)
list(SORT folders ORDER DESCENDING)
set(removals "")
foreach(file IN LISTS files)
  string(REPLACE "/" "\\" file "${file}")
  string(APPEND removals "Delete \"$INSTDIR\\${file}\"\n")
endforeach()
foreach(folder IN LISTS folders)
  string(REPLACE "/" "\\" folder "${folder}")
  string(APPEND removals "RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
get_filename_component(script_dir ${INSTALLER_SCRIPT} DIRECTORY)
file(WRITE ${script_dir}/uninstall_files.nsh "${removals}")

file(REMOVE ${SETUP})
run(${MAKENSIS} -V2 -NOCD -DSTAGE=${STAGE} -DUNINSTALL_FILES=${script_dir}/uninstall_files.nsh
  -DSETUP=${SETUP} ${INSTALLER_SCRIPT})

include(${CMAKE_CURRENT_LIST_DIR}/../Sha256Sums.cmake)
vantor_write_sha256sums(${BUILD_DIR}/SHA256SUMS ${ZIP} ${SETUP})
