# Lays out the web folder from the built program, zips it the same way every time, and writes the
# zip's digest into SHA256SUMS beside it. Run by the packages target: cmake -DSTAGE=… -DZIP=…
#   -DEPOCH=… -DPROGRAM=… -DPAGE=… -DLOADER=… -DICON=… -DLICENSE=… -DNOTICES=… -DPYTHON=…
#   -DMAKE_ZIP=… -P make_folder.cmake
foreach(name STAGE ZIP EPOCH PROGRAM PAGE LOADER ICON LICENSE NOTICES PYTHON MAKE_ZIP)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "make_folder.cmake needs -D${name}=…")
  endif()
endforeach()

file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE}/licenses)
# The program is two files: emscripten's start-up script and the WebAssembly beside it.
cmake_path(REPLACE_EXTENSION PROGRAM .wasm OUTPUT_VARIABLE wasm)
cmake_path(REPLACE_EXTENSION PROGRAM .js OUTPUT_VARIABLE script)
file(COPY ${wasm} ${script} ${LOADER} DESTINATION ${STAGE})
file(COPY_FILE ${ICON} ${STAGE}/favicon.ico)
file(COPY_FILE ${LICENSE} ${STAGE}/LICENSE.txt)
foreach(notice IN LISTS NOTICES)
  string(REPLACE "=" ";" notice "${notice}")
  list(GET notice 0 name)
  list(GET notice 1 file)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${file} is missing: scripts/install-deps.sh installs the package that holds it")
  endif()
  file(COPY_FILE ${file} "${STAGE}/licenses/${name}")
endforeach()
# The progress bar's end is the program's size, which a server that compresses does not say.
file(SIZE ${wasm} VANTOR_WASM_BYTES)
configure_file(${PAGE} ${STAGE}/index.html @ONLY)

execute_process(COMMAND ${PYTHON} ${MAKE_ZIP} ${STAGE} ${ZIP} ${EPOCH} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "zipping ${STAGE} failed")
endif()
file(SHA256 ${ZIP} digest)
cmake_path(GET ZIP FILENAME zip_name)
cmake_path(GET ZIP PARENT_PATH zip_folder)
file(WRITE ${zip_folder}/SHA256SUMS "${digest}  ${zip_name}\n")
