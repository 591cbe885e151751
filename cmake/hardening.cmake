# The hardening Debian expects of what it installs: the C library's checked calls where the
# optimiser is on (the Release build that is packaged), and full RELRO with every symbol bound
# at start-up (linker), for every build.
add_compile_definitions($<$<CONFIG:Release>:_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro LINKER:-z,now)
