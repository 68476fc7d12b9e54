# How the Windows binaries are built: hardened, and the same bytes from any folder at
# any time. Included from the top level on Windows builds, before the first target.

# The stack protector on every function with an array or an address taken
# (-fstack-protector-strong; its run-time, libssp-0.dll, ships beside the program), and
# the checked variants of the C library's copying functions, which come from libssp
# too under MinGW (hence -lssp).
add_compile_options(-fstack-protector-strong)
add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
link_libraries(ssp)
add_link_options(-fstack-protector-strong)

# Address-space layout randomisation with 64-bit entropy, and no execution from data
# pages: binutils 2.40 sets all three by default, they are named here so that no older
# linker leaves them out. The build's own check reads them from every shipped file.
add_link_options(LINKER:--dynamicbase LINKER:--high-entropy-va LINKER:--nxcompat)

# Reproducible: no folder of the build in the objects (__FILE__ and the like; the
# build folder last, so that it wins inside the source folder), and no link time in
# the PE header.
add_compile_options(
  -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
  -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
add_link_options(LINKER:--no-insert-timestamp)
