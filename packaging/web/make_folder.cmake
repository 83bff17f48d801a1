# Lays out the web folder by installing the build into it and writing the page, zips it the same
# way every time, and writes the zip's digest into SHA256SUMS beside it. Run by the packages
# target: cmake -DBUILD_DIR=… -DSTAGE=… -DZIP=… -DEPOCH=… -DPAGE=… -DPYTHON=… -DMAKE_ZIP=…
#   -DBROTLI=… -DGZIP=… -P make_folder.cmake
foreach(name BUILD_DIR STAGE ZIP EPOCH PAGE PYTHON MAKE_ZIP BROTLI GZIP)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "make_folder.cmake needs -D${name}=…")
  endif()
endforeach()

file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE} OUTPUT_QUIET
  COMMAND_ERROR_IS_FATAL ANY)
include(${CMAKE_CURRENT_LIST_DIR}/Page.cmake)
vantor_write_page(${PAGE} ${STAGE})
vantor_precompress(${STAGE} ${BROTLI} ${GZIP})

execute_process(COMMAND ${PYTHON} ${MAKE_ZIP} ${STAGE} ${ZIP} ${EPOCH} COMMAND_ERROR_IS_FATAL ANY)
include(${CMAKE_CURRENT_LIST_DIR}/../Sha256Sums.cmake)
cmake_path(GET ZIP PARENT_PATH zip_folder)
vantor_write_sha256sums(${zip_folder}/SHA256SUMS ${ZIP})
