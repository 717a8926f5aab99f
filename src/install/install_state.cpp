/*
 * Defines the single shared record, with every field zeroed before main runs.
 */
#include "install_state.h"

InstallState install{};
