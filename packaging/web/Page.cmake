# vantor_write_page(PAGE FOLDER): writes FOLDER/index.html from the page PAGE for the program
# vantor-solitaire.wasm already in FOLDER. The progress bar's end is the program's size, which a
# server that compresses does not say.
function(vantor_write_page page folder)
  file(SIZE ${folder}/vantor-solitaire.wasm VANTOR_WASM_BYTES)
  configure_file(${page} ${folder}/index.html @ONLY)
endfunction()
