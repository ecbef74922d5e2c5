# Run by cpack after it built the Debian package. /opt is on every system but belongs to no
# Debian package: a package that lists "./opt/" becomes its only owner, and dpkg removes /opt
# with the package once it is empty. So the data archive lists only the folders below /opt
# that the package makes. ar, tar and xz come with dpkg-dev, which building the package needs anyway.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  get_filename_component(arbeit "${deb}" DIRECTORY)
  set(arbeit "${arbeit}/ohne_opt")
  file(REMOVE_RECURSE "${arbeit}")
  file(MAKE_DIRECTORY "${arbeit}")
  execute_process(COMMAND ar x "${deb}" WORKING_DIRECTORY "${arbeit}" COMMAND_ERROR_IS_FATAL ANY)
  file(GLOB steuerung RELATIVE "${arbeit}" "${arbeit}/control.tar.*")
  # Unpacked and packed again with the same modes and times, owned by root, the tree below /opt
  # without /opt itself.
  file(MAKE_DIRECTORY "${arbeit}/daten")
  execute_process(COMMAND tar -xpf ../data.tar.xz WORKING_DIRECTORY "${arbeit}/daten" COMMAND_ERROR_IS_FATAL ANY)
  file(GLOB unter_opt LIST_DIRECTORIES true RELATIVE "${arbeit}/daten" "${arbeit}/daten/opt/*")
  list(TRANSFORM unter_opt PREPEND "./")
  file(REMOVE "${arbeit}/data.tar.xz")
  execute_process(COMMAND tar -cJf ../data.tar.xz --format=gnu --sort=name --owner=0 --group=0 --numeric-owner
                          ./usr ${unter_opt}
                  WORKING_DIRECTORY "${arbeit}/daten" COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE "${deb}")
  # dpkg wants the members in this order.
  execute_process(COMMAND ar rcD "${deb}" debian-binary ${steuerung} data.tar.xz
                  WORKING_DIRECTORY "${arbeit}" COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${arbeit}")
endforeach()
