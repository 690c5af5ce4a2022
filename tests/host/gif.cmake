# The GIF reader's fuzz target and benchmark, in the host tree.
#
# Fuzz target: libFuzzer needs clang, while this tree builds with g++, so clang++ compiles the
# reader's sources and the target directly, with AddressSanitizer and UndefinedBehaviorSanitizer.
# The reader's test files are its first corpus. The test run fuzzes for a short fixed time;
# `fuzz-long` fuzzes for PATHMOOR_FUZZ_SECONDS.
#
# Benchmark: Google Benchmark against memcpy and giflib's record walk. Built here, never run
# by the test run (it measures, it does not check); `bench-gif` runs it.

set(PATHMOOR_FUZZ_SECONDS 600 CACHE STRING "How long `fuzz-long` runs each fuzz target, in seconds")
set(PATHMOOR_FUZZ_TEST_SECONDS 25 CACHE STRING "How long the test run fuzzes each target, in seconds")

set(gif_fuzz_dir ${CMAKE_CURRENT_BINARY_DIR}/fuzz)
set(gif_fuzz_program ${gif_fuzz_dir}/gif_reader_fuzz)
set(gif_fuzz_corpus ${gif_fuzz_dir}/gif_reader_corpus)
set(gif_fuzz_seeds ${gif_fuzz_dir}/gif_reader_seeds)

find_program(PATHMOOR_CLANGXX NAMES clang++-14 clang++)
if(PATHMOOR_CLANGXX)
  set(gif_fuzz_sources
    ${CMAKE_SOURCE_DIR}/tests/fuzz/gif_reader_fuzz.cpp
    ${CMAKE_SOURCE_DIR}/launcher/picture/gif_stream_reader.cpp
    ${CMAKE_SOURCE_DIR}/launcher/picture/frame_stream.cpp)
  set(gif_fuzz_headers
    ${CMAKE_SOURCE_DIR}/launcher/picture/gif_stream_reader.h
    ${CMAKE_SOURCE_DIR}/launcher/picture/frame_stream.h
    ${CMAKE_SOURCE_DIR}/launcher/picture/frame_record.h)
  add_custom_command(OUTPUT ${gif_fuzz_program}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${gif_fuzz_dir} ${gif_fuzz_corpus}
    COMMAND ${PATHMOOR_CLANGXX} -std=c++20 -g -O1 -Wall -Wextra -Werror -Wshadow
            -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
            -I${CMAKE_SOURCE_DIR}/launcher ${gif_fuzz_sources} -o ${gif_fuzz_program}
    DEPENDS ${gif_fuzz_sources} ${gif_fuzz_headers}
    COMMENT "Building the GIF reader's fuzz target with clang++"
    VERBATIM)

  add_executable(write_fuzz_seeds ${CMAKE_SOURCE_DIR}/tests/fuzz/write_fuzz_seeds.cpp)
  target_include_directories(write_fuzz_seeds PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  pathmoor_warnings(write_fuzz_seeds)
  add_custom_command(OUTPUT ${gif_fuzz_dir}/seeds.stamp
    COMMAND ${CMAKE_COMMAND} -E make_directory ${gif_fuzz_seeds}
    COMMAND write_fuzz_seeds ${gif_fuzz_seeds}
    COMMAND ${CMAKE_COMMAND} -E touch ${gif_fuzz_dir}/seeds.stamp
    DEPENDS write_fuzz_seeds
    VERBATIM)

  add_custom_target(gif_reader_fuzz ALL DEPENDS ${gif_fuzz_program} ${gif_fuzz_dir}/seeds.stamp)

  # -timeout: an input that takes this long counts as a hang, which is a failure.
  set(gif_fuzz_options -timeout=10 -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1)
  add_test(NAME fuzz_gif_reader
    COMMAND ${gif_fuzz_program} -max_total_time=${PATHMOOR_FUZZ_TEST_SECONDS} ${gif_fuzz_options}
            ${gif_fuzz_corpus} ${gif_fuzz_seeds})
  set_tests_properties(fuzz_gif_reader PROPERTIES LABELS "host;fuzz" TIMEOUT 300)

  add_custom_target(fuzz-long
    COMMAND ${gif_fuzz_program} -max_total_time=${PATHMOOR_FUZZ_SECONDS} ${gif_fuzz_options}
            ${gif_fuzz_corpus} ${gif_fuzz_seeds}
    DEPENDS gif_reader_fuzz
    USES_TERMINAL
    VERBATIM)
else()
  message(WARNING "clang++ not found: the GIF reader's fuzz target is not built")
endif()

find_package(benchmark CONFIG)
find_package(GIF)
if(benchmark_FOUND AND GIF_FOUND)
  add_executable(gif_reader_bench ${CMAKE_SOURCE_DIR}/tests/bench/gif_reader_bench.cpp)
  target_link_libraries(gif_reader_bench PRIVATE pathmoor_core benchmark::benchmark GIF::GIF)
  target_include_directories(gif_reader_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  pathmoor_warnings(gif_reader_bench)
  add_custom_target(bench-gif COMMAND gif_reader_bench USES_TERMINAL VERBATIM)
else()
  message(WARNING "Google Benchmark or giflib not found: the GIF reader's benchmark is not built")
endif()
