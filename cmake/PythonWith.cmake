# vantor_find_python(VARIABLE MODULE DOC): the first python3 on the PATH that can import MODULE.
# A private interpreter earlier on the PATH need not have Debian's Python packages.
function(vantor_python_imports result candidate)
  execute_process(COMMAND ${candidate} -c "import ${vantor_python_module}"
    RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
  if(failed)
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

function(vantor_find_python variable module doc)
  set(vantor_python_module ${module})
  find_program(${variable} NAMES python3 VALIDATOR vantor_python_imports DOC "${doc}")
endfunction()
