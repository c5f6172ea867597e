# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command and fails unless it ends with exactly the expected status.
# cmake -Dcommand=PROGRAM;ARGS... -Dexpected_status=N -P expect_status.cmake
cmake_policy(SET CMP0007 NEW)
list(REMOVE_ITEM command "")  # no emulator in a native build
execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
if(NOT status STREQUAL expected_status)
  message(FATAL_ERROR "${command}: status ${status}, expected ${expected_status}")
endif()
