# A folder is one library. Its sources are whatever lies in it, so adding a file needs no edit here.

set(STANDARD_HEADERS <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <set> <span>
    <string> <string_view> <unordered_map> <variant> <vector>)

# precompiled_headers(NAME USES library... HEADERS header...)
function(precompiled_headers name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;HEADERS")
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${arg_USES})
    target_precompile_headers(${name} PRIVATE ${STANDARD_HEADERS} ${arg_HEADERS})
endfunction()

set(QT_CORE_HEADERS <QByteArray> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QMap> <QObject> <QSet>
    <QString> <QStringList> <QVariant>)
set(QT_WIDGET_HEADERS <QAbstractTableModel> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QFormLayout>
    <QGridLayout> <QGroupBox> <QKeyEvent> <QLabel> <QLineEdit> <QPainter> <QPlainTextEdit> <QPointer> <QPushButton>
    <QTabWidget> <QTableView>)
precompiled_headers(core_headers USES Qt6::Core HEADERS ${QT_CORE_HEADERS})
precompiled_headers(widget_headers USES Qt6::Widgets HEADERS ${QT_CORE_HEADERS} ${QT_WIDGET_HEADERS})

# folder_library(NAME [WIDGETS] USES library...): every source in and below this folder but a program's main.cpp.
function(folder_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WIDGETS" "" "USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES AUTOMOC ON OPTIMIZE_DEPENDENCIES ON)
    target_link_libraries(${name} PUBLIC Qt6::Core ${arg_USES})
    if(arg_WIDGETS)
        target_link_libraries(${name} PUBLIC Qt6::Widgets)
        target_precompile_headers(${name} REUSE_FROM widget_headers)
    else()
        target_precompile_headers(${name} REUSE_FROM core_headers)
    endif()
endfunction()

# folder_program(NAME USES library...): the installed program whose main.cpp lies in this folder.
function(folder_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${arg_USES})
    install(TARGETS ${name})
endfunction()
