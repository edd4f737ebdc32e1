# The built-in resources (manifest, skin image and definition, icons, About dialog) compiled with wrc.
set(VORN_RES_DIR "${PROJECT_SOURCE_DIR}/resources")
set(rc "${VORN_RES_DIR}/vorn.rc")
set(res "${PROJECT_BINARY_DIR}/vorn.res")
file(GLOB deps CONFIGURE_DEPENDS "${VORN_RES_DIR}/*")
add_custom_command(OUTPUT "${res}"
  COMMAND wrc --nostdinc -I/usr/include/wine/wine/windows -I "${VORN_RES_DIR}" -o "${res}" "${rc}"
  DEPENDS ${deps}
  WORKING_DIRECTORY "${VORN_RES_DIR}"
  VERBATIM)
set_source_files_properties("${res}" PROPERTIES EXTERNAL_OBJECT TRUE GENERATED TRUE)
set(VORN_RESOURCES "${res}")
