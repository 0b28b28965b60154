# cmake -DCOMPILER=<qmlcachegen> -DSOURCE=<document> -DRESOURCE_PATH=<its path in the bundle>
#       -DSYMBOL=<namespace> -DOUTPUT=<file.cpp> -P ZqQmlUnit.cmake
# Compiles one view document ahead of time. qmlcachegen names the unit's namespace after the resource path,
# which two layouts' documents may share: the namespace is renamed to SYMBOL, unique in the executable.
# (qmlcachegen writes C++ only to a file named .cpp.)
cmake_minimum_required(VERSION 3.16)

execute_process(COMMAND ${COMPILER} --resource-path ${RESOURCE_PATH} ${SOURCE} -o ${OUTPUT}.raw.cpp
    RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    file(REMOVE ${OUTPUT}.raw.cpp)
    message(FATAL_ERROR "qmlcachegen could not compile ${SOURCE}:\n${errors}")
endif()
file(READ ${OUTPUT}.raw.cpp content)
string(REGEX REPLACE "namespace QmlCacheGeneratedCode {\nnamespace [A-Za-z0-9_]+ {"
    "namespace QmlCacheGeneratedCode {\nnamespace ${SYMBOL} {" renamed "${content}")
if(renamed STREQUAL content)
    file(REMOVE ${OUTPUT}.raw.cpp)
    message(FATAL_ERROR "qmlcachegen wrote ${SOURCE} in a form this build does not know")
endif()
file(WRITE ${OUTPUT} "${renamed}")
file(REMOVE ${OUTPUT}.raw.cpp)
