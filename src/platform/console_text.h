// Text for the command-line forms, which write to standard output and
// standard error instead of the screen: the program's own texts in the
// locale's character set (as the screen shows them), names taken from files
// and the command line in a form that cannot steer the terminal, and the
// check that what was written arrived.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Takes the character set from the user's locale (LC_CTYPE only: numbers
// keep their full stop) and keeps a closed standard output or standard
// error closed for good: a read-only /dev/null takes its place, so that no
// file opened later becomes standard output by chance, and every write to it
// fails and is reported.
void console_setup();

// A text of the program (UTF-8) in the locale's character set. A character
// the locale cannot encode becomes its nearest plain letter or sign, as on
// the screen (ä becomes a in the C locale; × becomes x), or '?'.
std::string console_text(std::string_view utf8);

// A name or text taken from a file or the command line, as bytes, printable:
// every character the locale can print stays as it is; a control character
// (a byte below 32, 127, a C1 control) and a byte the locale cannot read are
// written as a backslash and the byte's three octal digits (ESC becomes
// "\033", a line end "\012"), the backslash itself doubled, so that nothing
// read can move the cursor, set the title or start a new line.
std::string visible_name(std::string_view bytes);

// A text typed on the command line (the value of an option), read in the
// locale's character set.
struct TypedText {
    enum Verdict { READ, UNREADABLE, CONTROL } verdict;
    std::string utf8;  // READ: the text as UTF-8
    int characters;    // READ: how many characters it has
};

// Reads the bytes as the locale's character set has them. UNREADABLE when a
// byte or sequence is no character of it; CONTROL when the text holds a
// control character (below 32, 127, a C1 control, a line or paragraph
// separator) or one that turns the direction of writing, which would
// change how the text and what follows it look. The C locale reads only
// ASCII, so there a word is taken as the UTF-8 that every terminal of
// Linux sends, where it is valid UTF-8.
TypedText read_typed_text(std::string_view bytes);

// Writes the program text (UTF-8) to `out` in the locale's character set.
void put_console_text(const char* utf8, std::FILE* out);

// Flushes standard output and tells whether everything written to it
// arrived (false on a full disk, a closed standard output, an I/O error).
bool standard_output_written();
