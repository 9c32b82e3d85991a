# What find_package(Cartavel) gives a container: the target Cartavel::cartavel, with the Qt that it is built on.
include(CMakeFindDependencyMacro)
find_dependency(Qt6 6.4 COMPONENTS Widgets)
include(${CMAKE_CURRENT_LIST_DIR}/CartavelTargets.cmake)
