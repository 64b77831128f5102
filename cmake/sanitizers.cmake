# The sanitizer build (scripts/sanitize.sh): AddressSanitizer and UndefinedBehaviorSanitizer over
# everything, undefined behaviour fatal. Under clang every object also carries libFuzzer's coverage
# and the fuzz targets (fuzz/) are built beside the tests.
option(CORVALEN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(CORVALEN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-fsanitize=fuzzer-no-link)
  endif()
endif()

# Called once the libraries stand: every executable defined after it carries the runtimes' defaults.
macro(corvalen_sanitizer_defaults_for_executables)
  if(CORVALEN_SANITIZE)
    add_library(corvalen_sanitizer_defaults OBJECT ${CMAKE_SOURCE_DIR}/cmake/sanitizer_defaults.cpp)
    link_libraries(corvalen_sanitizer_defaults)
  endif()
endmacro()
