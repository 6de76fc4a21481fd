# Adds the files of one subsystem folder: windows (Frm*), the Qt side of the seams (*Qt) and
# widgets (*Widget) go to the user interface; everything else is core and may use Qt Core
# only. Headers are listed too, so that a header that gains Q_OBJECT after its first build is
# run through moc on the next incremental build.
function(qor_subsistema)
    file(GLOB _all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
                                     ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    set(_core)
    set(_ui)
    foreach(f ${_all})
        get_filename_component(n ${f} NAME_WE)
        if(n MATCHES "^Frm" OR n MATCHES "Qt$" OR n MATCHES "Widget$")
            list(APPEND _ui ${f})
        else()
            list(APPEND _core ${f})
        endif()
    endforeach()
    file(GLOB _qrc CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    if(_core)
        target_sources(qor_core PRIVATE ${_core})
    endif()
    if(QOR_BUILD_UI AND (_ui OR _qrc))
        target_sources(qor_ui PRIVATE ${_ui} ${_qrc})
    endif()
endfunction()
