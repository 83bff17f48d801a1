# vantor_write_page(PAGE FOLDER): writes FOLDER/index.html from the page PAGE for the program
# vantor-solitaire.wasm already in FOLDER. The progress bar's end is the program's size, which a
# server that compresses does not say.
function(vantor_write_page page folder)
  file(SIZE ${folder}/vantor-solitaire.wasm VANTOR_WASM_BYTES)
  configure_file(${page} ${folder}/index.html @ONLY)
endfunction()

# vantor_precompress(FOLDER BROTLI GZIP): writes beside the program's two files in FOLDER their
# copies as a server sends them to a browser that takes brotli or gzip, so that a static host
# sends them compressed their best without compressing them on every visit.
function(vantor_precompress folder brotli gzip)
  foreach(file vantor-solitaire.wasm vantor-solitaire.js)
    execute_process(COMMAND ${brotli} --best --force --output=${folder}/${file}.br ${folder}/${file}
      COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${gzip} --best --no-name --force --keep ${folder}/${file} COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endfunction()
