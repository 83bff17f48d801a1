# vantor_write_sha256sums(SUMS FILE...): writes SUMS in the format of sha256sum, one line for each
# file by its name alone, so that `sha256sum -c SUMS` checks downloads lying beside it.
function(vantor_write_sha256sums sums)
  set(lines "")
  foreach(file IN LISTS ARGN)
    file(SHA256 ${file} digest)
    cmake_path(GET file FILENAME name)
    string(APPEND lines "${digest}  ${name}\n")
  endforeach()
  file(WRITE ${sums} "${lines}")
endfunction()
