# The two-way slab frame modeller: a program of its own. Its sources under src/modeller/ stay out of
# the launcher's libraries; the same name rule splits them into a core without widgets and a GUI
# library. VTK serves the 3D view only and is confined to one file of the GUI library.
find_package(MPI COMPONENTS C)  # VTK's Debian package config asks for MPI before VTK itself
find_package(VTK 9.1 REQUIRED COMPONENTS
  CommonCore FiltersCore FiltersSources GUISupportQt InteractionStyle InteractionWidgets
  RenderingAnnotation RenderingCore RenderingFreeType RenderingOpenGL2)

set(MODELLER_SOURCE_DIR ${CMAKE_SOURCE_DIR}/src/modeller)

# Records, builder, areas, punching and the scene descriptions: no widgets.
corvalen_collect_sources(MODELLER_CORE_SOURCES CORE ${MODELLER_SOURCE_DIR})
add_library(modeller_core STATIC ${MODELLER_CORE_SOURCES})
target_link_libraries(modeller_core PUBLIC corvalen_core)

# The main window, the plan view, the dialogs and the VTK view.
corvalen_collect_sources(MODELLER_GUI_SOURCES GUI ${MODELLER_SOURCE_DIR})
add_library(modeller_gui STATIC ${MODELLER_GUI_SOURCES})
target_link_libraries(modeller_gui PUBLIC modeller_core corvalen_gui Qt5::Widgets PRIVATE ${VTK_LIBRARIES})
vtk_module_autoinit(TARGETS modeller_gui MODULES ${VTK_LIBRARIES})

add_executable(corvalen-modeller apps/corvalen_modeller_main.cpp)
target_link_libraries(corvalen-modeller PRIVATE modeller_gui)
