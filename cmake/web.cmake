# What a build for the browser from this machine needs beyond its toolchain
# (cmake/prebuilt-qt.cmake): the build's helper programs built for this machine, the names of what
# a player is handed, how its programs are compiled and linked, and the compressors of its files.

include(${CMAKE_CURRENT_LIST_DIR}/HostTools.cmake)
vantor_host_tools(vantor-decode-pictures bin/vantor-decode-pictures picture-file tests/e2e/picture-file)
# What players get is dated by the commit.
vantor_follow_commit()

# The folder a web server serves as it is, and that folder zipped, with its digest beside it.
set(VANTOR_WEB_STAGE ${CMAKE_BINARY_DIR}/vantor-solitaire-${PROJECT_VERSION}-web)
set(VANTOR_WEB_ZIP ${VANTOR_WEB_STAGE}.zip)


# Every byte of the program crosses the network before the table shows, so it is compiled and
# linked for size (emscripten optimises the program again as it links it). Not as LLVM bitcode
# (-flto): the linker of Debian 13's emscripten (LLVM 19) gives a virtual function that a
# bitcode file's vtable names without its type (QAccessibleInterface::relations, in the status
# line's) a stub that traps if called.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-Oz")
# The page's Content-Security-Policy refuses code made from strings; without this, emscripten's
# bindings that Qt uses build their call wrappers with new Function, and a program stops as it
# starts.
add_link_options(-sDYNAMIC_EXECUTION=0)

# What compresses the files a server sends precompressed (packaging/web/Page.cmake).
find_program(VANTOR_BROTLI brotli)
find_program(VANTOR_GZIP gzip)
if(NOT VANTOR_BROTLI OR NOT VANTOR_GZIP)
  message(FATAL_ERROR "brotli and gzip compress what the page's server sends: install Debian's brotli "
    "and gzip (scripts/install-deps.sh does).")
endif()
