# Read by cpack before it makes the .deb: dpkg-shlibdeps (Debian's dpkg-dev) finds the libraries
# the program needs for the package's Depends, and asks file (Debian's file) about each binary.
# Without them CPack would leave those Depends out and still make a package.
foreach(tool dpkg-shlibdeps file)
  find_program(PACKAGE_TOOL_${tool} ${tool})
  if(NOT PACKAGE_TOOL_${tool})
    message(FATAL_ERROR "cpack needs ${tool} to name the libraries the package depends on; "
                        "install dpkg-dev and file (bash scripts/install-deps.sh does)")
  endif()
endforeach()
