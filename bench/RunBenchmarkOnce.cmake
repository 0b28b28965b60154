# Runs one benchmark executable briefly (each benchmark a short pass, see BenchBrief.h), each benchmark in
# two repetitions so that every one stays repeatable (a figure is the median of repetitions), and fails when
# it does not end well or when any of its benchmarks reports an error: Google Benchmark says that in its
# report, not in its exit status. No figure is judged.
#   cmake -DBENCHMARK=<executable> -DREPORT=<json file> [-DREPETITIONS=<n>] [-DEXPECTED_ERROR=<text>]
#         -P RunBenchmarkOnce.cmake
# With EXPECTED_ERROR, the run must instead end well with that error, and no other, reported, and the
# statistics over the repetitions written beside it.
if(NOT DEFINED REPETITIONS)
    set(REPETITIONS 2)
endif()
file(REMOVE "${REPORT}")
execute_process(
    COMMAND "${BENCHMARK}" --benchmark_min_time=0.01 --benchmark_repetitions=${REPETITIONS}
            "--benchmark_out=${REPORT}" --benchmark_out_format=json
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${BENCHMARK} ended with ${status}")
endif()
if(NOT EXISTS "${REPORT}")
    message(FATAL_ERROR "${BENCHMARK} wrote no report")
endif()
file(READ "${REPORT}" report)
# Google Benchmark writes a statistic that is no number (the coefficient of variation of a counter that is 0
# in every repetition) as NaN or Infinity, which no JSON reader takes.
string(REGEX REPLACE ":[ ]*-?(NaN|Infinity)([,\n\r ])" ": null\\2" report "${report}")
string(JSON count ERROR_VARIABLE unreadable LENGTH "${report}" benchmarks)
if(unreadable OR count EQUAL 0)
    message(FATAL_ERROR "${BENCHMARK} reported no benchmark: ${unreadable}")
endif()
math(EXPR last "${count} - 1")
set(failed "")
set(unexpected "")
set(medians 0)
foreach(index RANGE ${last})
    string(JSON name GET "${report}" benchmarks ${index} name)
    string(JSON error ERROR_VARIABLE none GET "${report}" benchmarks ${index} error_occurred)
    string(JSON aggregate ERROR_VARIABLE none GET "${report}" benchmarks ${index} aggregate_name)
    if(aggregate STREQUAL "median")
        math(EXPR medians "${medians} + 1")
    endif()
    if(error STREQUAL "ON" OR error STREQUAL "true")
        string(JSON why ERROR_VARIABLE none GET "${report}" benchmarks ${index} error_message)
        list(APPEND failed "${name}: ${why}")
        if(NOT why STREQUAL "${EXPECTED_ERROR}")
            list(APPEND unexpected "${name}: ${why}")
        endif()
    endif()
endforeach()
if(DEFINED EXPECTED_ERROR)
    if(NOT failed OR unexpected OR medians EQUAL 0)
        list(JOIN failed "\n  " failed)
        message(FATAL_ERROR "${BENCHMARK} was to report \"${EXPECTED_ERROR}\" alone and its medians; it reported "
                            "${medians} medians and the errors:\n  ${failed}")
    endif()
    message(STATUS "${count} results, the expected error among them")
    return()
endif()
if(failed)
    list(JOIN failed "\n  " failed)
    message(FATAL_ERROR "Benchmarks reported an error:\n  ${failed}")
endif()
message(STATUS "${count} results (${REPETITIONS} repetitions of each benchmark and their statistics) without error")
