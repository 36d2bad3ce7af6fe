# How everything in the tree is compiled.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_C_STANDARD 99)
set(CMAKE_C_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# One folder for the libraries and the programs that load them.
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

if(NOT MSVC)
  # No contraction: a fused multiply-add would make the digits depend on the processor.
  # Nothing reads errno, and without it a square root is one instruction.
  add_compile_options(-Wall -Wextra -Wpedantic -ffp-contract=off -fno-math-errno)
endif()

if(MINGW)
  add_link_options(-static)  # the compiler's runtime goes into each file, which then stands alone
  # Calls do not overlap, and the lock around a local static would outlive an unloaded DLL.
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fno-threadsafe-statics>)
endif()

option(KALVETRA_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(KALVETRA_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()
