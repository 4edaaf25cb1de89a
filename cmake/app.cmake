# Screens register with app/SceneRegistry from static initialisers in files named *Registration.cpp. Nothing
# refers to those objects, so a static library would drop them: the executable compiles them in itself.
file(GLOB_RECURSE SCENE_REGISTRATIONS CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/app/*Registration.cpp ${CMAKE_SOURCE_DIR}/scene/*Registration.cpp
  ${CMAKE_SOURCE_DIR}/levels/*Registration.cpp ${CMAKE_SOURCE_DIR}/ui/*Registration.cpp
  ${CMAKE_SOURCE_DIR}/host/*Registration.cpp)
target_sources(swingberry PRIVATE ${SCENE_REGISTRATIONS})
