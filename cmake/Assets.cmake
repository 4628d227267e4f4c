# The target `assets` copies assets/** into the data folder, beside the packs.

option(VESTRY_BAKE "Fill VESTRY_DATA_DIR; off for a tree that uses another's" ON)

block()
  file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets
    ${PROJECT_SOURCE_DIR}/assets/*)
  if(VESTRY_BAKE)
    foreach(name ${names})
      add_custom_command(OUTPUT ${VESTRY_DATA_DIR}/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/${name} ${VESTRY_DATA_DIR}/${name}
        DEPENDS ${PROJECT_SOURCE_DIR}/assets/${name}
        COMMENT "Copying ${name}"
        VERBATIM)
      list(APPEND copies ${VESTRY_DATA_DIR}/${name})
    endforeach()
  endif()
  add_custom_target(assets ALL DEPENDS ${copies})
endblock()
