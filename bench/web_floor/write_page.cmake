# cmake -DPAGE=… -DFOLDER=… -DBROTLI=… -DGZIP=… -P write_page.cmake: the game's page, for the
# program in FOLDER, and the program precompressed, as the game's folder has them.
include(${CMAKE_CURRENT_LIST_DIR}/../../packaging/web/Page.cmake)
vantor_write_page(${PAGE} ${FOLDER})
vantor_precompress(${FOLDER} ${BROTLI} ${GZIP})
