# Installs the library of the build folder BUILD into an empty folder INSTALLATION, then configures and builds the
# container project SOURCE in an empty folder CONTAINER against it, with the settings of the initial cache CACHE.
file(REMOVE_RECURSE ${INSTALLATION} ${CONTAINER})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${INSTALLATION} --component cartavel
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -C ${CACHE} -S ${SOURCE} -B ${CONTAINER} -G Ninja --log-level=WARNING
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${CONTAINER} COMMAND_ERROR_IS_FATAL ANY)
