# Dear ImGui comes from Debian's libimgui-dev; its SDL and SDL-renderer
# backends ship only as example sources, so they are compiled here.
find_package(SDL2 REQUIRED)
find_path(IMGUI_INCLUDE_DIR imgui.h PATH_SUFFIXES imgui REQUIRED)
find_library(IMGUI_LIBRARY imgui REQUIRED)
# Debian builds ImGui against the system stb (font baking, rect packing).
find_library(STB_LIBRARY stb REQUIRED)
set(IMGUI_BACKENDS /usr/share/doc/libimgui-dev/examples/backends)
add_library(slicemint_imgui STATIC
  ${IMGUI_BACKENDS}/imgui_impl_sdl.cpp
  ${IMGUI_BACKENDS}/imgui_impl_sdlrenderer.cpp)
target_include_directories(slicemint_imgui SYSTEM PUBLIC ${IMGUI_INCLUDE_DIR} ${IMGUI_INCLUDE_DIR}/backends)
target_compile_options(slicemint_imgui PRIVATE -w)
target_link_libraries(slicemint_imgui PUBLIC ${IMGUI_LIBRARY} ${STB_LIBRARY} SDL2::SDL2)
