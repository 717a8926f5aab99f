// The answer to the installer's J/N question, read as one key.
#pragma once

// Asks the J/N question and reads the answer as one fresh key; whether the
// answer lets the installation go on ("J" or "j").
//
// On a terminal the key is read without echo and without waiting for Enter;
// whatever was typed after the path on its line is thrown away first. The
// terminal settings are restored on every way out, also when a signal ends
// the installer during the wait. When standard input is not a terminal, the
// answer is the first character of the line after the path.
bool confirm_installation();
