# Compiler warnings for every target of ours. Included from the top-level
# CMakeLists.txt before any of our folders, so each library, program, test
# and benchmark gets them. Third-party headers come from imported targets and
# are therefore system includes, which the compiler does not warn about.
add_compile_options(
  $<$<OR:$<COMPILE_LANG_AND_ID:CXX,GNU,Clang>,$<COMPILE_LANG_AND_ID:C,GNU,Clang>>:-Wall>
  $<$<OR:$<COMPILE_LANG_AND_ID:CXX,GNU,Clang>,$<COMPILE_LANG_AND_ID:C,GNU,Clang>>:-Wextra>)
