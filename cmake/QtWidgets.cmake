# Qt 6 for every Qt target: the window, the application, the GUI tests, the monkey and the
# start-up benchmark's toolkit floor.
set(orvante_qt_components Widgets)
if(BUILD_TESTING)
    list(APPEND orvante_qt_components Test)
endif()
find_package(Qt6 6.4 REQUIRED COMPONENTS ${orvante_qt_components})
qt_standard_project_setup()
# moc runs only for the targets that declare Qt classes, each of which sets AUTOMOC itself; the
# core's tests, the test helpers and the benchmarks configured after this have nothing for it.
set(CMAKE_AUTOMOC OFF)
set(CMAKE_AUTOUIC OFF)
