// The yes/no question on the message line.
#pragma once

// True when the answer is J, j, Y or y, false for any other key. The
// answering key stays in last_command and last_key.
bool ask_yes_no(const char* question);
