# Shared build helpers.

set(KM_TESTDATA_DIR "${CMAKE_SOURCE_DIR}/../shared/testdata" CACHE PATH "Real documents from other programs (optional)")

# km_add_test(<name> SOURCES <files...> [LIBS <libs...>])
# One QtTest executable per topic, run headless through CTest.
function(km_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  # The data folders reach the tests through km_testsupport (test::fixture),
  # so no compile line carries a path and clones share the compiler cache.
  target_link_libraries(${name} PRIVATE km_testsupport Qt6::Test ${T_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    TIMEOUT 600
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_DISABLE_SANDBOX=1;QT_LOGGING_RULES=qt.qpa.*=false")
endfunction()
