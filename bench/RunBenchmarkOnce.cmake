# Runs one benchmark executable briefly (each benchmark a short pass, see BenchBrief.h) and fails when it
# does not end well or when any of its benchmarks reports an error: Google Benchmark says that in its
# report, not in its exit status. No figure is judged.
#   cmake -DBENCHMARK=<executable> -DREPORT=<json file> -P RunBenchmarkOnce.cmake
file(REMOVE "${REPORT}")
execute_process(
    COMMAND "${BENCHMARK}" --benchmark_min_time=0.01 "--benchmark_out=${REPORT}" --benchmark_out_format=json
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${BENCHMARK} ended with ${status}")
endif()
if(NOT EXISTS "${REPORT}")
    message(FATAL_ERROR "${BENCHMARK} wrote no report")
endif()
file(READ "${REPORT}" report)
string(JSON count ERROR_VARIABLE unreadable LENGTH "${report}" benchmarks)
if(unreadable OR count EQUAL 0)
    message(FATAL_ERROR "${BENCHMARK} reported no benchmark: ${unreadable}")
endif()
math(EXPR last "${count} - 1")
set(failed "")
foreach(index RANGE ${last})
    string(JSON name GET "${report}" benchmarks ${index} name)
    string(JSON error ERROR_VARIABLE none GET "${report}" benchmarks ${index} error_occurred)
    if(error STREQUAL "ON" OR error STREQUAL "true")
        string(JSON why ERROR_VARIABLE none GET "${report}" benchmarks ${index} error_message)
        list(APPEND failed "${name}: ${why}")
    endif()
endforeach()
if(failed)
    list(JOIN failed "\n  " failed)
    message(FATAL_ERROR "Benchmarks reported an error:\n  ${failed}")
endif()
message(STATUS "${count} benchmarks ran without error")
